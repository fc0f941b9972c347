"""Checks the program's icon pictures as a user sees them in a launcher or panel.

    icon_check.py <size> <png file>

- Up to 48 pixels the picture is drawn on whole pixels: every pixel is either fully transparent or
  fully opaque, and up to 32 pixels (where a half-lit pixel is a blur) every opaque pixel has one
  of the drawing's own colours.
- The yellow highlight ring is there and stays inside the card: the card's edge (the dark band
  around it, size/32 pixels wide but at least one) keeps its dark colour along its sides, with no
  ring drawn over it.
Reads the pixels through ImageMagick's text output, so that it needs nothing but the tools the
package test already uses."""
import re
import subprocess
import sys

PALETTE = {(0x1E, 0x78, 0x3C), (0x0A, 0x32, 0x19), (0x14, 0x14, 0x14), (0xDC, 0xB4, 0x3C), (0xC8, 0x32, 0x1E),
           (0xF0, 0xF0, 0xF0), (0xFF, 0xE6, 0x00)}


def pixels(path):
    out = subprocess.run(["convert", path, "-depth", "8", "txt:-"], check=True, capture_output=True, text=True).stdout
    image = {}
    for line in out.splitlines()[1:]:
        m = re.match(r"(\d+),(\d+):\s*\((\d+),(\d+),(\d+)(?:,(\d+))?\)", line)
        if m:
            x, y, r, g, b = (int(v) for v in m.groups()[:5])
            a = int(m.group(6)) if m.group(6) is not None else 255
            image[(x, y)] = (r, g, b, a)
    return image


def main():
    size, path = int(sys.argv[1]), sys.argv[2]
    image = pixels(path)
    faults = []
    if len(image) != size * size:
        faults.append(f"{len(image)} pixels, not {size}x{size}")
    blended = [p for p, (r, g, b, a) in image.items() if a not in (0, 255)]
    if size <= 48 and blended:
        faults.append(f"{len(blended)} half-transparent pixels, such as {blended[0]}: edges between pixels")
    if size <= 32:
        foreign = [p for p, (r, g, b, a) in image.items() if a == 255 and (r, g, b) not in PALETTE]
        if foreign:
            faults.append(f"{len(foreign)} blended colours, such as {image[foreign[0]][:3]} at {foreign[0]}")
    ring = [p for p, (r, g, b, a) in image.items() if a == 255 and r > 200 and g > 200 and b < 80]
    if len(ring) < size:
        faults.append(f"only {len(ring)} ring pixels")
    # The edge: the first pixels of every row from either side and of every column from above and
    # below, away from the rounded corners.
    edge, corner = max(1, size // 32), max(2, size // 8)
    crossed = []
    for lines in (lambda i: [(x, i) for x in range(size)], lambda i: [(i, y) for y in range(size)]):
        runs = [[p for p in lines(i) if image.get(p, (0, 0, 0, 0))[3] == 255] for i in range(size)]
        filled = [i for i, run in enumerate(runs) if run]
        for i in filled[corner:-corner]:
            for p in runs[i][:edge] + runs[i][-edge:]:
                if max(image[p][:3]) > 0x50:
                    crossed.append(p)
    if crossed:
        faults.append(f"the card's edge is not its colour at {len(crossed)} pixels, such as {crossed[0]} {image[crossed[0]][:3]}")
    if faults:
        print(f"{path} ({size} pixels): " + "; ".join(faults))
        return 1
    return 0


sys.exit(main())
