"""A tiny RGBA PNG writer and supersampled painter shared by the level art tools."""
import struct
import zlib

SS = 4  # samples per pixel per axis


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]  # rows top to bottom

    def paint(self, x0, y0, x1, y1, color_at):
        """color_at(x, y) -> (r, g, b, a) or None; x, y in pixels (floats)."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    for sx in range(SS):
                        c = color_at(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                        if c:
                            a = c[3] / 255.0
                            for i in range(3):
                                acc[i] += c[i] * a
                            acc[3] += a
                if acc[3] > 0:
                    self.px[y][x] = (round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                                     round(255 * acc[3] / (SS * SS)))

    def save(self, path):
        raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in self.px)

        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)) +
                    chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def rounded_rect(x, y, x0, y0, x1, y1, r):
    """Whether (x, y) lies in the box (x0, y0)-(x1, y1) with corners rounded to radius r."""
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1
