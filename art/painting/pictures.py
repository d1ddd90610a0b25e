"""Colours, normal maps and picture files. Colours are sRGB."""

import numpy as np
from PIL import Image
from scipy import ndimage

from locations import output_path

JPEG_QUALITY = 88


def rgb(code):
    """Turns 0xRRGGBB into an array."""
    return np.array([code >> 16, code >> 8 & 0xFF, code & 0xFF]) / 255


def to_srgb(linear):
    """Encodes linear light."""
    linear = np.clip(linear, 0, 1)
    return np.where(linear < 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def mix(first, second, amount):
    """Blends two colours or pictures by a grey field."""
    return first + (second - first) * np.clip(amount, 0, 1)[..., None]


def gradient(field, codes, low=-2.0, high=2.0):
    """Colours a grey field with 0xRRGGBB stops spread evenly from `low` to `high`."""
    stops = np.linspace(low, high, len(codes))
    return np.dstack([np.interp(field, stops, channel) for channel in np.transpose([rgb(code) for code in codes])])


def normal_map(height, strength=1.0):
    """Turns a tiling height field, in pixels once multiplied by `strength`, into a normal map with green up."""
    slope_x = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * strength / 2
    slope_down = (np.roll(height, -1, 0) - np.roll(height, 1, 0)) * strength / 2
    normal = np.dstack((-slope_x, slope_down, np.ones_like(height)))
    return normal / np.linalg.norm(normal, axis=2, keepdims=True) / 2 + 0.5


def cut_out(colour, alpha):
    """Joins colour and alpha, spreading the colour into clear pixels so that filtering leaves no dark fringe."""
    rows, columns = ndimage.distance_transform_edt(alpha < 0.5, return_distances=False, return_indices=True)
    return np.dstack((colour[rows, columns], alpha))


def write(path, pixels):
    """Writes an array in the format that the path's suffix names."""
    image = Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
    image.save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)


def save(name, pixels):
    """Writes data/textures/<name>; the name includes its suffix."""
    path = output_path(f"textures/{name}")
    write(path, pixels)
    print(f"wrote textures/{name}, {path.stat().st_size // 1024} KB")


def palette(*codes):
    """Turns several 0xRRGGBB colours into an array of them."""
    return np.array([rgb(code) for code in codes])


def save_surface(name, colour, height, cavity=0.15):
    """Writes a tiling colour picture, darkened in its hollows, and its normal map. The height is in pixels."""
    hollows = height - ndimage.gaussian_filter(height, 5, mode="wrap")
    save(f"{name}.jpg", colour * np.clip(1 + cavity * hollows / hollows.std(), 0.35, 1.2)[..., None])
    save(f"{name}_normal.jpg", normal_map(ndimage.gaussian_filter(height, 0.7, mode="wrap")))


def resized(pixels, size):
    """Scales a picture to (width, height), each channel by itself."""
    channels = [Image.fromarray(channel.astype(np.float32)) for channel in np.moveaxis(pixels, 2, 0)]
    return np.dstack([channel.resize(size, Image.LANCZOS) for channel in channels])
