// Reads the X screen for the end-to-end tests.
//
//   screen_probe save FILE.png     writes a screenshot of the whole screen
//   screen_probe region-hash X Y W H   prints a checksum of the pixels of that screen rectangle
//   screen_probe board-box [FILE.png]   prints the box around the board photograph's green solder
//                                  mask as "LEFT TOP WIDTH HEIGHT", or nothing when there is none;
//                                  on the screen, or on a picture
//   screen_probe uniform-blocks X Y W H   prints the percentage of the rectangle's 2 x 2 blocks,
//                                  aligned on (X, Y), whose four pixels are one colour
//   screen_probe differences X Y W H FILE FX FY [TOLERANCE [EX EY EW EH]...]   prints how many
//                                  pixels of that screen rectangle differ from the picture's
//                                  rectangle at (FX, FY) (any picture the toolkit reads, a JPEG
//                                  too): by more than TOLERANCE in a channel (default 0), leaving
//                                  out the given rectangles (relative to the screen rectangle)
//   screen_probe pixels X Y [X Y]...   prints "R G B" of each screen pixel, one line each
//   screen_probe picture-pixels FILE X Y [X Y]...   the same for a picture's pixels
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
bool IsSolderMask(QRgb p) { return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 15 && qGreen(p) > 50; }

// The box holding most of the mask: rows and columns where at least a quarter of the pixels are mask.
void PrintBoardBox(const QImage& img) {
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y) n += IsSolderMask(img.pixel(x, y));
        if (n * 4 >= 100 && n > 40) {
            if (left < 0) left = x;
            right = x;
        }
    }
    // Rows are counted within those columns only, so that green elsewhere on the screen (a panel's
    // clock, say) does not stretch the box.
    for (int y = 0; y < img.height() && left >= 0; ++y) {
        int n = 0;
        for (int x = left; x <= right; ++x) n += IsSolderMask(img.pixel(x, y));
        if (n > 40) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (left >= 0 && top >= 0) std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_probe save FILE.png | region-hash X Y W H | board-box [FILE.png] | "
                             "uniform-blocks X Y W H | differences X Y W H FILE FX FY [TOLERANCE [EX EY EW EH]...] | "
                             "pixels X Y [X Y]... | picture-pixels FILE X Y [X Y]...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    if (std::strcmp(argv[1], "board-box") == 0 && argc == 3) {
        QImage picture(argv[2]);
        if (picture.isNull()) return 1;
        PrintBoardBox(picture.convertToFormat(QImage::Format_RGB32));
        return 0;
    }
    auto printPixels = [](const QImage& image, int first, int argc, char** argv) {
        for (int i = first; i + 1 < argc; i += 2) {
            const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
            if (!image.valid(x, y)) return 1;
            const QRgb p = image.pixel(x, y);
            std::printf("%d %d %d\n", qRed(p), qGreen(p), qBlue(p));
        }
        return 0;
    };
    if (std::strcmp(argv[1], "picture-pixels") == 0 && argc >= 5 && argc % 2 == 1) {
        QImage picture(argv[2]);
        if (picture.isNull()) return 1;
        return printPixels(picture.convertToFormat(QImage::Format_RGB32), 3, argc, argv);
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (std::strcmp(argv[1], "uniform-blocks") == 0 && argc == 6) {
        const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
        long blocks = 0, uniform = 0;
        for (int y = y0; y + 1 < y0 + h && y + 1 < shot.height(); y += 2)
            for (int x = x0; x + 1 < x0 + w && x + 1 < shot.width(); x += 2) {
                const QRgb p = shot.pixel(x, y);
                ++blocks;
                uniform += shot.pixel(x + 1, y) == p && shot.pixel(x, y + 1) == p && shot.pixel(x + 1, y + 1) == p;
            }
        std::printf("%ld\n", blocks ? uniform * 100 / blocks : 100);
        return 0;
    }
    if (std::strcmp(argv[1], "differences") == 0 && argc >= 9 && (argc == 9 || (argc - 10) % 4 == 0)) {
        const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
        QImage picture = QImage(argv[6]).convertToFormat(QImage::Format_RGB32);
        const int fx = std::atoi(argv[7]), fy = std::atoi(argv[8]);
        const int tolerance = argc > 9 ? std::atoi(argv[9]) : 0;
        std::vector<QRect> left;
        for (int i = 10; i + 3 < argc; i += 4)
            left.emplace_back(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
        if (picture.isNull()) return 1;
        auto near = [tolerance](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
                   std::abs(qBlue(a) - qBlue(b)) <= tolerance;
        };
        long differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (std::any_of(left.begin(), left.end(), [&](const QRect& r) { return r.contains(x, y); })) continue;
                const bool onScreen = shot.valid(x0 + x, y0 + y), inPicture = picture.valid(fx + x, fy + y);
                if (!onScreen || !inPicture || !near(shot.pixel(x0 + x, y0 + y), picture.pixel(fx + x, fy + y))) ++differ;
            }
        std::printf("%ld\n", differ);
        return 0;
    }
    if (std::strcmp(argv[1], "pixels") == 0 && argc >= 4 && argc % 2 == 0) return printPixels(shot, 2, argc, argv);
    if (std::strcmp(argv[1], "save") == 0 && argc == 3) return shot.save(argv[2], "PNG") ? 0 : 1;
    if (std::strcmp(argv[1], "region-hash") == 0 && argc == 6) {
        QImage region = shot.copy(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        unsigned long long hash = 1469598103934665603ull;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x) hash = (hash ^ (region.pixel(x, y) & 0xFFFFFF)) * 1099511628211ull;
        std::printf("%016llx\n", hash);
        return 0;
    }
    if (std::strcmp(argv[1], "board-box") == 0) {
        PrintBoardBox(shot);
        return 0;
    }
    std::fprintf(stderr, "screen_probe: unknown command %s\n", argv[1]);
    return 2;
}
