"""The loop of pencil with which a hint is marked on the map. The image that shows it gives it its colour."""

import numpy as np
from scipy import ndimage

from painting.noise import smoothstep
from painting.pictures import save
from painting.plates import WHITE, noise, stack

SIZE = 192
TURNS = 2.2


def pencil_loop(rng):
    """A hasty oval that goes round twice and never meets itself."""
    angle = np.linspace(0, TURNS * 2 * np.pi, 3000)
    radius = SIZE * (0.33 + 0.006 * angle + 0.018 * np.sin(angle * 1.6))
    paper = np.ones((SIZE, SIZE), bool)
    rows, columns = (SIZE / 2 + radius * np.array([0.86 * np.sin(angle), np.cos(angle)])).astype(int)
    paper[rows, columns] = False
    stroke = smoothstep(4.2, 1.5, ndimage.distance_transform_edt(paper))
    tooth = np.clip(0.85 + 0.25 * noise(rng, stroke.shape, 60, 0.5), 0, 1)
    return stack((WHITE, stroke * tooth))


def main():
    """Writes the loop."""
    save("maps/pencil_loop.png", pencil_loop(np.random.default_rng(7)))


if __name__ == "__main__":
    main()
