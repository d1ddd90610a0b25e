"""The heads-up display: worn stencilled signs, cartridges, crosshairs, screen effects and the item wheel.

Whatever is white here is coloured by the image that shows it.
"""

import numpy as np
from scipy import ndimage

from painting.noise import smoothstep
from painting.pictures import gradient, rgb, save
from painting.plates import BONE, WHITE, centred_grid, circle, inside, noise, plate, rim, stack, wear
from painting.stencil import Stencil, box, sweep, turned
from textures._signs import antirad, cartridge, heal, reload

BLACK = np.zeros(3)
GLASS = (0x030506, 0x0A1012, 0x172124)
SCREEN = (960, 540)
WHEEL_SLOTS = 4
WHEEL_RADII = (216, 420)
SECTOR = (608, 304)


def painted(rng, coverage, colour=WHITE, shadow=1.6):
    """Worn paint over a soft shadow, so that it reads against the sky as well as in the dark."""
    halo = np.clip(ndimage.gaussian_filter(coverage, shadow) * 1.3, 0, 0.7)
    return stack((BLACK, halo), (colour, coverage * np.clip(wear(rng, coverage.shape) + 0.1, 0, 1)))


def stencilled(rng, draw, size, reach=1.0, width=None, colour=WHITE):
    """Paints the middle of a sign: as far as `reach` up and down, and `width` pixels across."""
    whole = round(size / reach)
    sign = Stencil(whole)
    draw(sign)
    top, left = (whole - size) // 2, (whole - (width or size)) // 2
    return painted(rng, sign.coverage()[top:top + size, left:left + (width or size)], colour)


def health(sign):
    for quarter in (0, 90):
        sign.fill(turned(box(-0.25, -0.75, 0.25, 0.75), quarter))


def stamina(sign):
    sign.fill([(0.3, 0.85), (-0.55, -0.15), (-0.08, -0.15), (-0.3, -0.85), (0.55, 0.17), (0.08, 0.17)])


def pills(sign):
    sign.fill(box(-0.48, -0.8, 0.48, 0.4))
    sign.fill(box(-0.38, 0.5, 0.38, 0.8))
    for blade in (0, 120, 240):
        sign.fill(np.array([*sweep(0.4, blade, blade + 60), *sweep(0.08, blade + 60, blade)]) - (0, 0.2), paint=False)


def exchange(sign):
    for half in (0, 180):
        sign.line(turned([(-0.6, 0.3), (0.3, 0.3)], half), 0.14)
        sign.fill(turned([(0.25, 0.02), (0.75, 0.3), (0.25, 0.58)], half))


def safety(sign):
    sign.fill(box(-0.4, -0.55, 0.4, 0.08))
    sign.line(sweep(0.25, -20, 200, centre=(0, 0.24)), 0.12)
    sign.line([(0, -0.14), (0, -0.32)], 0.12, paint=False)


def rounds(count):
    """Returns the sign of a fire mode: so many bullets side by side."""
    def draw(sign):
        for place in np.arange(count) - (count - 1) / 2:
            outline = [(-0.11, -0.48), (0.11, -0.48), (0.11, 0.1), (0.07, 0.34), (0, 0.52), (-0.07, 0.34), (-0.11, 0.1)]
            sign.fill(np.array(outline) + (place * 0.34, 0))
    return draw


def pistol_round(sign):
    sign.fill([*sweep(0.24, 0, 180, centre=(0, 0.42)), (-0.24, 0.24), (0.24, 0.24)])
    sign.fill(box(-0.27, -0.64, 0.27, 0.17))
    sign.fill(box(-0.28, -0.86, 0.28, -0.73))


def rifle_round(sign):
    cartridge(sign, 1.42, 0)


def shotgun_shell(sign):
    sign.fill([(-0.33, -0.34), (0.33, -0.34), (0.33, 0.78), (0.25, 0.88), (-0.25, 0.88), (-0.33, 0.78)])
    sign.fill(box(-0.34, -0.75, 0.34, -0.42))
    sign.fill(box(-0.4, -0.87, 0.4, -0.75))
    for rib in (-0.12, 0.12):
        sign.line([(rib, -0.2), (rib, 0.7)], 0.03, paint=False)


def dot(sign):
    sign.dot((0, 0), 0.4)


def scatter_ring(sign):
    for quarter in range(4):
        sign.line(turned(sweep(0.88, 18, 72), quarter * 90), 0.04)
    sign.dot((0, 0), 0.05)


def tick(sign):
    sign.fill(box(-0.11, -0.7, 0.11, 0.7))


def pointer(sign):
    sign.fill([(0, 0.7), (0.7, -0.4), (0, -0.1), (-0.7, -0.4)])


def gauge(rng):
    """A strip of old paint, notched at every tenth."""
    x, _ = centred_grid(400, 20)
    notches = inside(1.2 - abs((x + 20) % 40 - 20)) * (abs(x) < 190)
    return stack((WHITE, inside(plate(400, 20, 3, inset=0)) * wear(rng, x.shape) * (1 - notches * 0.7)))


def shade(_):
    """A patch of darkness without an edge, to lie behind signs and text."""
    x, y = centred_grid(128, 128)
    return stack((BLACK, smoothstep(64, 4, abs(x)) * smoothstep(64, 4, abs(y))))


def hit_marker(rng):
    """A smear that bends round the centre of the screen, with a thorn that points outward."""
    x, y = centred_grid(320, 128)
    outward = np.hypot(x, y + 256) - 256
    thickness = 15 * np.clip(1 - (x / 145) ** 2, -1, 1) + noise(rng, x.shape, 22, 0.9, (3, 1)) * 1.8
    smear = np.minimum(outward + 4, thickness - outward - 4)
    thorn = np.minimum(outward, (44 - outward) * 0.45 - abs(x))
    body = inside(np.maximum(smear, thorn))
    red = gradient(noise(rng, x.shape, 12) * 0.6 - abs(x) / 70 + 1, (0x6E120D, 0xB8281E, 0xE2503A))
    return stack((rgb(0x300403), np.clip(ndimage.gaussian_filter(body, 6) * 1.4, 0, 0.7)), (red, body))


def edge_of_screen():
    """Returns 0 in the middle of the screen, 1 at the middle of each edge and more in the corners."""
    x, y = centred_grid(*SCREEN)
    return ((abs(x) * 2 / SCREEN[0]) ** 2.6 + (abs(y) * 2 / SCREEN[1]) ** 2.6) ** (1 / 2.6)


def blood(rng):
    """Wet splashes that crowd toward the edges, over a red haze."""
    edge = edge_of_screen()
    splashes = noise(rng, edge.shape, 9, 1.5) * 0.55 + noise(rng, edge.shape, 50, 1.6, (1, 2)) * 0.2 + (edge - 1.04) * 5
    drops = ndimage.gaussian_filter(rng.normal(size=edge.shape), 2.6)
    depth = np.maximum(splashes, (drops / drops.std() - 4.7 + edge * 2.8) * 0.6)
    gloss = np.gradient(ndimage.gaussian_filter(np.clip(depth, 0, 0.5), 1.5), axis=0) * 14
    colour = gradient(0.3 - depth * 1.2 + gloss, (0x230202, 0x5A0806, 0x8F1510, 0xC03A2A))
    return stack((rgb(0x5A0806), smoothstep(0.5, 1.2, edge) * 0.75), (colour, smoothstep(0, 0.22, depth) * 0.92))


def radiation(rng):
    """A sickly haze with the sparkle of fogged film."""
    edge = edge_of_screen()
    haze = smoothstep(0.45, 1.25, edge + noise(rng, edge.shape, 5, 1.6) * 0.05)
    sparks = (rng.random(edge.shape) < 0.001 + haze * 0.04) * rng.uniform(0.1, 0.55, edge.shape)
    return stack((rgb(0x77842A), haze * 0.26), (rgb(0xE9F2B4), sparks))


def sector_depth():
    """Returns each pixel's depth inside the top sector of the wheel, and its distance from the wheel's centre."""
    x, y = centred_grid(*SECTOR)
    y = y + WHEEL_RADII[1] + 10 - SECTOR[1] / 2
    radius, half = np.hypot(x, y), np.pi / WHEEL_SLOTS
    to_side = y * np.sin(half) - abs(x) * np.cos(half) - 6
    return np.minimum(np.minimum(radius - WHEEL_RADII[0], WHEEL_RADII[1] - radius), to_side), radius


def wheel_sector(rng):
    depth, radius = sector_depth()
    light = 0.62 + (radius - WHEEL_RADII[0]) / 900 + noise(rng, depth.shape, 7, 1.1) * 0.035
    return stack((WHITE * light[..., None], inside(depth) * 0.92), (WHITE, rim(depth, 3)))


def wheel_mark(rng):
    depth, radius = sector_depth()
    glow = smoothstep(WHEEL_RADII[1] - 90, WHEEL_RADII[1], radius) ** 2 * 0.3
    band = np.maximum(inside(radius - WHEEL_RADII[1] + 12), rim(depth, 2.5) * 0.5) * wear(rng, depth.shape)
    return stack((WHITE, np.maximum(glow, band) * inside(depth)))


def wheel_hub(rng):
    depth = circle(408)
    glass = gradient(noise(rng, depth.shape, 4, 1.3) * 0.35 - depth / 200, GLASS)
    return stack((glass, inside(depth) * 0.92), (BONE, rim(depth, 2) * 0.3 * wear(rng, depth.shape)))


def main():
    rng = np.random.default_rng(7)
    pictures = {draw.__name__: stencilled(rng, draw, 56) for draw in (health, stamina, pills, exchange, pointer)}
    pictures |= {draw.__name__: stencilled(rng, draw, 56, reach=0.72) for draw in (antirad, heal, reload)}
    pictures |= {draw.__name__: stencilled(rng, draw, 56, width=28)
                 for draw in (pistol_round, rifle_round, shotgun_shell)}
    modes = {"safety": safety, "single": rounds(1), "burst": rounds(3), "automatic": rounds(5)}
    pictures |= {f"mode_{name}": stencilled(rng, draw, 40, 0.65, 60, BONE) for name, draw in modes.items()}
    pictures |= {draw.__name__: stencilled(rng, draw, size)
                 for draw, size in ((dot, 20), (tick, 32), (scatter_ring, 144))}
    pictures |= {paint.__name__: paint(rng)
                 for paint in (gauge, shade, hit_marker, blood, radiation, wheel_sector, wheel_mark, wheel_hub)}
    for name, pixels in pictures.items():
        save(f"hud/{name}.png", pixels)


main()
