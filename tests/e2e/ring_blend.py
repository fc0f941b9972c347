#!/usr/bin/env python3
"""The ring of a highlight circle worked out from first principles, for checking the screen.

    ring_blend.py W H R G B STRENGTH GLOW TOLERANCE < lines

Each input line is "X Y BASE_R BASE_G BASE_B SCREEN_R SCREEN_G SCREEN_B": a pixel of a circle of
W x H pixels in ring colour (R, G, B), the photograph's pixel under it and the pixel on the screen.
Prints one line per pixel whose screen value differs from the blend by more than TOLERANCE in a
channel, and exits 1 if there is any.

The blend: u and v run from -1 to 1 over the circle's pixel centres, d = u^2 + v^2 (each a 32-bit
float); outside d >= 1 the photograph shows; inside d < 0.77^2 the tint is 0.16; between, it is
1 - 8 |sqrt(d) - 0.875| (doubled for the glow, which turns the base white where it passes 1).
The tint times the strength weighs the ring colour against the base, rounded half to even.
"""
import struct
import sys


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def blend(x, y, w, h, base, colour, strength, glow):
    sx, sy = f32(2.0 / (w - 1)), f32(2.0 / (h - 1))
    u, v = f32(x * sx - 1.0), f32(y * sy - 1.0)
    d = f32(u * u + v * v)
    if d >= 1.0:
        return tuple(base)
    if d < 0.5929:
        t = f32(0.16)
    else:
        t = f32(1.0 - 8.0 * abs(d ** 0.5 - 0.875))
        if glow:
            t = f32(2.0 * t)
            if t > 1.0:
                base = (255, 255, 255)
                t = f32(2.0 - t)
    a = f32(t * strength)
    m = f32(1.0 - a)
    return tuple(round(b * m + c * a) for b, c in zip(base, colour))


def main():
    w, h, r, g, b = (int(v) for v in sys.argv[1:6])
    strength, glow, tolerance = float(sys.argv[6]), sys.argv[7] == "1", int(sys.argv[8])
    wrong = 0
    for line in sys.stdin:
        if not line.strip():
            continue
        x, y, *rest = (int(v) for v in line.split())
        base, screen = rest[:3], tuple(rest[3:6])
        expected = blend(x, y, w, h, base, (r, g, b), f32(strength), glow)
        if any(abs(s - e) > tolerance for s, e in zip(screen, expected)):
            print(f"pixel ({x}, {y}): the screen has {screen}, the blend over {tuple(base)} gives {expected}")
            wrong += 1
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
