"""Draws the waveforms and spectrograms of sounds on one sheet, to judge them by eye.

From art/: /usr/bin/python3 -m synthesis.sheet /tmp/sheet.png ../data/sounds/weapons/*.ogg
"""

import argparse
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageOps
from scipy import signal

from synthesis.output import loudness
from synthesis.signals import RATE

WIDTH = 320
WAVE_HEIGHT = 50
SPECTRUM_HEIGHT = 130
COLUMNS = 6
FREQUENCIES = np.geomspace(16000, 50, SPECTRUM_HEIGHT)
RANGE = 65  # Decibels from white to black.


def read_first_channel(path):
    """Returns the samples of a sound file's first channel."""
    command = ["sox", str(path), "-t", "f32", "-", "remix", "1"]
    return np.frombuffer(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout, np.float32)


def spectrogram(sound):
    """Returns a picture of a sound with time across and octaves evenly spaced upwards."""
    frame = 256 if len(sound) < RATE / 2 else 1024
    hop = min(max(len(sound) // WIDTH, 1), frame)
    frequencies, _, spectrum = signal.stft(sound, RATE, nperseg=frame, noverlap=frame - hop, nfft=4096)
    levels = 20 * np.log10(np.abs(spectrum[np.searchsorted(frequencies, FREQUENCIES)]) + 1e-9)
    grey = Image.fromarray(np.uint8(255 * np.clip(1 + (levels - levels.max()) / RANGE, 0, 1)))
    return ImageOps.colorize(grey.resize((WIDTH - 4, SPECTRUM_HEIGHT)), "black", "lightyellow", "mediumvioletred")


def tile(path):
    """Returns one sound's part of the sheet: name, length, loudness, waveform and spectrogram."""
    sound = read_first_channel(path)
    picture = Image.new("RGB", (WIDTH, WAVE_HEIGHT + SPECTRUM_HEIGHT))
    picture.paste(spectrogram(sound), (0, WAVE_HEIGHT))
    pen = ImageDraw.Draw(picture)
    for x, piece in enumerate(np.array_split(np.abs(sound), WIDTH - 4)):
        pen.line((x, WAVE_HEIGHT, x, WAVE_HEIGHT * (1 - 0.8 * piece.max(initial=0))), "cadetblue")
    pen.text((2, 0), f"{path.stem}  {len(sound) / RATE:.2f} s  {20 * np.log10(loudness(sound)):.0f} dB")
    return picture


def main():
    """Draws the sheet that the command line asks for."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("sounds", type=Path, nargs="+")
    options = parser.parse_args()
    height = WAVE_HEIGHT + SPECTRUM_HEIGHT
    sheet = Image.new("RGB", (WIDTH * COLUMNS, height * -(-len(options.sounds) // COLUMNS)))
    for index, path in enumerate(options.sounds):
        sheet.paste(tile(path), (index % COLUMNS * WIDTH, index // COLUMNS * height))
    sheet.save(options.sheet)


if __name__ == "__main__":
    main()
