/*
 * Shows a number as a row of DIP switches, with the first switch holding the most significant bit.
 * FValue and FBinaryValueStr are kept in step: setting the value, the pattern or the switch count
 * goes through ApplyPattern. ApplyPattern derives the number from a fitted pattern and then calls
 * SwitchesChanged to repaint and tell assistive technology. A paint draws the switches upright
 * into a work bitmap, turns that into the output bitmap for the orientation, and copies it to the
 * canvas. Keys step the number as on a spin button.
 */
#include "dip_switch.h"

#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Up and Down keep the upright picture's axes; Left and Right swap its width and height.
bool Vertical(TOrientationType o) { return o == otUp || o == otDown; }

// Bit i of the value; switches beyond the 32 bits a value holds are always off.
bool Bit(std::uint32_t value, int i) { return i < 32 && ((value >> i) & 1u) != 0; }
} // namespace

TDipSwitch::TDipSwitch(TComponent* AOwner)
    : TGraphicControl(AOwner), FOutBitmap(std::make_unique<TBitmap>()), FWorkBitmap(std::make_unique<TBitmap>()) {
    FControlStyle.Include(csReplicatable);
    FWidth = 53;
    FHeight = 43;
}

TDipSwitch::~TDipSwitch() = default;

void TDipSwitch::SetSwitchColor(TColor Value) {
    if (Value == FSwitchColor) return;
    FSwitchColor = Value;
    Invalidate();
}

// Builds the pattern bit by bit from the highest switch down; with 3 switches, V = 5 gives "101".
void TDipSwitch::SetValue(std::uint32_t V) {
    if (V == FValue) return;
    FValue = V;
    const int n = FNumSwitches;
    std::string pattern(static_cast<size_t>(n), '0');
    for (int i = 0; i < n; ++i)
        if (Bit(FValue, n - 1 - i)) pattern[static_cast<size_t>(i)] = '1';
    // Stored before ApplyPattern, so that when V fits in the switches ApplyPattern finds nothing
    // changed and returns. The call below then announces the change once.
    FBinaryValueStr = pattern;
    // Bits of V at N and above are dropped here: the value becomes what the switches show.
    ApplyPattern(pattern);
    SwitchesChanged();
}

void TDipSwitch::SwitchesChanged() {
    Invalidate();
    AccessibleChanged(acValue);
}

std::string TDipSwitch::AccessibleName() const {
    std::string name = TGraphicControl::AccessibleName();
    return name.empty() ? "DIP switch" : name;
}

// The meaning, if any, follows the switch words after a comma.
std::string TDipSwitch::AccessibleValue() const {
    std::string words = SwitchWords();
    if (!FValueMeaning.empty()) words += ", " + FValueMeaning;
    return words;
}

std::string TDipSwitch::SwitchWords() const {
    std::string words;
    for (size_t i = 0; i < FBinaryValueStr.size(); ++i) {
        words += i == 0 ? "Switch " : ", switch ";
        words += std::to_string(i + 1);
        words += FBinaryValueStr[i] == '1' ? " on" : " off";
    }
    return words;
}

void TDipSwitch::SetValueMeaning(const std::string& Value) {
    if (Value == FValueMeaning) return;
    FValueMeaning = Value;
    AccessibleChanged(acValue);
}

void TDipSwitch::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    // The highest value is 2^bits − 1, computed in double so that 32 switches give 0xFFFFFFFF
    // without shifting a 32-bit 1 by 32. For example, 3 switches give 7 and 0 switches give 0.
    const int bits = std::min<int>(FNumSwitches, 32);
    const std::uint32_t highest = bits == 0 ? 0 : static_cast<std::uint32_t>(std::ldexp(1.0, bits) - 1);
    std::uint32_t v = FValue;
    switch (Key) {
    case VK_UP:
        // Up stops at the highest value and Down stops at 0, so neither key wraps.
        v = FValue < highest ? FValue + 1 : FValue;
        break;
    case VK_DOWN:
        v = FValue > 0 ? FValue - 1 : 0;
        break;
    case VK_HOME:
        v = 0;
        break;
    case VK_END:
        v = highest;
        break;
    default:
        TGraphicControl::KeyDown(Key, Shift);
        return;
    }
    // The key is the switch's even at the end of its range, where it changes nothing.
    Key = 0;
    // Only an actual change sets the value and raises OnChange.
    if (v == FValue) return;
    SetValue(v);
    if (OnChange) OnChange(this);
}

std::optional<TAccessibleRange> TDipSwitch::AccessibleRange() const {
    const int bits = std::min<int>(FNumSwitches, 32);
    // The range runs from 0 to 2^bits − 1; with no switches, both ends are 0.
    return TAccessibleRange{static_cast<double>(FValue), 0, std::ldexp(1.0, bits) - 1};
}

void TDipSwitch::SetBinaryValueStr(const std::string& S) { ApplyPattern(S); }

// Characters other than '0' and '1' are dropped, and an empty result leaves everything as it was.
// Otherwise the pattern is fitted to the switch count: with 3 switches, "11010" loses its leading
// characters to become "010", and "1" is padded to "001".
void TDipSwitch::ApplyPattern(std::string Pattern) {
    Pattern.erase(std::remove_if(Pattern.begin(), Pattern.end(), [](char c) { return c != '0' && c != '1'; }),
                  Pattern.end());
    if (Pattern.empty()) return;
    const size_t n = FNumSwitches;
    if (Pattern.size() > n) Pattern.erase(0, Pattern.size() - n);
    if (Pattern.size() < n) Pattern.insert(0, n - Pattern.size(), '0');
    std::uint32_t v = 0;
    for (size_t j = 0; j < n; ++j) {
        const size_t bit = n - 1 - j;
        if (Pattern[j] != '1') continue;
        if (bit < 32)
            v |= 1u << bit;
        else
            Pattern[j] = '0'; // a switch the 32-bit value cannot hold stays off
    }
    // An unchanged number and pattern cause no repaint or notice.
    if (v == FValue && Pattern == FBinaryValueStr) return;
    FValue = v;
    FBinaryValueStr = Pattern;
    SwitchesChanged();
}

void TDipSwitch::SetNumSwitches(std::uint8_t N) {
    if (N == FNumSwitches) return;
    FNumSwitches = N;
    std::string& s = FBinaryValueStr;
    // Trimming from the front keeps the least significant switches, and padding on the left keeps
    // the value. For example, "101" becomes "00101" with 5 switches (still 5), and "01" with 2
    // switches (now 1).
    if (s.size() > N) s.erase(0, s.size() - N);
    if (s.size() < N) s.insert(0, N - s.size(), '0');
    const std::string adjusted = s;
    // FBinaryValueStr already holds the fitted pattern, so ApplyPattern updates and announces only
    // when the derived number differs from FValue.
    ApplyPattern(adjusted);
    if (N == 0) FBinaryValueStr.clear();
    Invalidate();
}

void TDipSwitch::SetOrientation(TOrientationType O) {
    if (O == FOrientation) return;
    // Marks a swap between vertical and horizontal so that the next paint can swap width and
    // height.
    if (Vertical(O) != Vertical(FOrientation)) FAxisChanged = true;
    FOrientation = O;
    Invalidate();
}

// The switches upright, as for otUp: body, "ON" label, slots, then knobs. On a screen of a pixel
// ratio above 1 the picture is drawn at device resolution, in the same coordinates.
void TDipSwitch::DrawUpright(int Wb, int Hb, double Ratio) {
    FWorkBitmap->SetPixelRatio(Ratio);
    // At a ratio above 1 the bitmap is sized in device pixels, rounded up; 53 logical pixels at
    // 1.5 become 80.
    if (Ratio == 1.0)
        FWorkBitmap->SetSize(Wb, Hb);
    else
        FWorkBitmap->SetSize(static_cast<int>(std::ceil(Wb * Ratio)), static_cast<int>(std::ceil(Hb * Ratio)));
    TCanvas& canvas = FWorkBitmap->Canvas();
    // The caller's brush and pen are saved here and restored at the end.
    const TBrush savedBrush = canvas.Brush();
    const TPen savedPen = canvas.Pen();
    canvas.Pen().Color = clBlack;
    canvas.Brush().Color = clBlack;
    canvas.Brush().Style = bsSolid;
    canvas.FillRect({0, 0, Wb, Hb});

    canvas.Font().SetName("MS Sans Serif");
    canvas.Font().SetSize(8);
    canvas.Font().SetColor(clWhite);
    canvas.Brush().Style = bsClear;
    canvas.TextOut(0, 0, "ON");
    canvas.Brush().Style = bsSolid;

    const int n = FNumSwitches;
    if (n > 0) {
        // e is a slot's width, g the gap and b a knob's height, which is 85% of half the slot
        // area. With Wb 53, Hb 43 and 3 switches this gives e 12, g 4 and b 11, with slots at x 5,
        // 21 and 37, running from y 13 to y 40.
        const int e = (Wb - 3) / (n + 1);
        const int g = (Wb - 3 - n * e) / n;
        const int k = (Hb - 16) / 2;
        const int b = (k * 85) / 100;
        auto left = [&](int i) { return i * (e + g) + g + 1; };
        canvas.Pen().Color = clBlack;
        canvas.Brush().Color = clGray;
        for (int i = 0; i < n; ++i) canvas.Rectangle(left(i), 13, left(i) + e, Hb - 3);
        canvas.Brush().Color = FSwitchColor;
        for (int i = 0; i < n; ++i) {
            // An on switch has its knob at the top, the "ON" end; an off switch has its knob at
            // the bottom.
            if (Bit(FValue, n - 1 - i))
                canvas.Rectangle(left(i), 13, left(i) + e, 13 + b);
            else
                canvas.Rectangle(left(i), Hb - 3 - b, left(i) + e, Hb - 3);
        }
    }
    canvas.Brush() = savedBrush;
    canvas.Pen() = savedPen;
}

// Turns the upright picture into the output picture, pixel by pixel.
void TDipSwitch::Turn() {
    const int Wb = FWorkBitmap->Width(), Hb = FWorkBitmap->Height();
    const bool vertical = Vertical(FOrientation);
    FOutBitmap->SetPixelRatio(FWorkBitmap->PixelRatio());
    // Sizes are in device pixels; a horizontal orientation makes the output Hb wide and Wb high.
    FOutBitmap->SetSize(vertical ? Wb : Hb, vertical ? Hb : Wb);
    const TBitmap& work = *FWorkBitmap;
    TBitmap& out = *FOutBitmap;
    // otDown turns the picture half a turn; otLeft and otRight write each source column into a
    // row, turning it a quarter turn one way or the other.
    for (int y = 0; y < Hb; ++y) {
        const std::uint32_t* src = work.ScanLine(y);
        switch (FOrientation) {
        case otUp: std::copy_n(src, Wb, out.ScanLine(y)); break;
        case otDown: {
            std::uint32_t* dst = out.ScanLine(Hb - 1 - y);
            for (int x = 0; x < Wb; ++x) dst[Wb - 1 - x] = src[x];
            break;
        }
        case otLeft:
            for (int x = 0; x < Wb; ++x) out.ScanLine(Wb - 1 - x)[y] = src[x];
            break;
        case otRight:
            for (int x = 0; x < Wb; ++x) out.ScanLine(x)[Hb - 1 - y] = src[x];
            break;
        }
    }
}

void TDipSwitch::Paint() {
    const int w = Width(), h = Height();
    // For a horizontal orientation, the upright picture is drawn h wide and w high, and Turn lays
    // it on its side.
    const int wb = Vertical(FOrientation) ? w : h;
    const int hb = Vertical(FOrientation) ? h : w;
    if (w > 0 && h > 0) {
        DrawUpright(wb, hb, Canvas().PixelRatio());
        Turn();
    } else {
        FOutBitmap->SetSize(0, 0);
    }
    if (FAxisChanged) {
        FAxisChanged = false;
        // Before the first paint the flag is cleared without a swap, so a size set before the
        // control is shown stands as given.
        if (FPainted) {
            // The size follows the axis; the change of size brings another paint at the new size.
            SetWidth(h);
            SetHeight(w);
        }
    }
    // The focus mark is drawn over the copied picture.
    Canvas().BlockCopy(0, 0, *FOutBitmap);
    if (ShowsFocus()) Canvas().DrawFocusMark({0, 0, w, h});
    FPainted = true;
}
