"""What the menu atlases share: the shade of a colour, and the round-cornered slab that
panels, rows and cards are drawn as (a lighter top band, the body, a darker lip and an
optional light rim), meant for nine-slicing. Only the standard library is used."""
from pngwrite import rounded_rect


def shade(c, f):
    return tuple(min(255, round(v * f)) for v in c[:3]) + (c[3],)


def slab(ox, oy, w, h, base, radius=12, rim=None):
    """A panel, row or card body: light top band, body, dark lip, an optional light rim."""
    top, lip = shade(base, 1.25), shade(base, 0.6)

    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, radius):
            return None
        if rim and not rounded_rect(x, y, 3, 3, w - 3, h - 3, radius - 3):
            return rim
        if y > h - 7:
            return lip
        if y < h * 0.35 and rounded_rect(x, y, 4, 3, w - 4, h - 7, radius - 3):
            return top
        return base
    return f
