"""Speaks the lines of the translation table, in Russian and in English.

A row is spoken when its key starts with the name of a voice, as "radio_hut_2" does. docs/story.md says who they are.
"""

import functools
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile
from scipy.signal import resample_poly

from locations import DATA
from synthesis.filters import band_pass, high_pass, low_pass, resonate
from synthesis.output import write
from synthesis.signals import RATE, count, mix, saturate, unit_peak, wander
from synthesis.sources import burst, clack, grains, noise, swish
from synthesis.space import reverberate

LEVEL = -15
AUDIBLE = 0.02  # Of the peak; the synthesisers pad their speech with near silence.

# Words that the Russian synthesiser might stress wrongly. The plus goes before the stressed vowel.
STRESSED = ("изб+ы", "вод+ы", "труб+у", "троп+а", "дор+огой", "пруд+у", "мостк+и", "сто+яло", "след+ы", "зуб+ов",
            "антирад+ин", "гор+и", "уход+и", "д+ышат", "бег+и", "леж+и", "пересид+ят", "приг+одятся", "б+иркой",
            "г+ору", "корд+оне", "пом+ехами", "пар+омщика", "кол+онки", "к+одовом", "вор+ота", "нефтеб+азе", "свал+и",
            "тр+осу", "голос+а", "об+идятся", "отст+ало", "отключ+или", "ид+ёт", "зас+иживайся", "проср+очен")

# Abbreviations that the Russian synthesiser reads as one word, spelt as they are said.
SPELT = {"АТС": "атэ+эс"}


def mark_stress(text):
    """Marks the stress of the words that need it, and spells out the abbreviations."""
    marked = {word.replace("+", ""): word for word in STRESSED}
    return re.sub(r"\w+", lambda word: SPELT.get(word[0]) or marked.get(word[0].lower(), word[0]), text)


def plain_punctuation(text):
    """Replaces the marks for which the Russian synthesiser silently writes an empty file."""
    return text.replace("\\n", " ").translate(str.maketrans({"—": ",", "–": ",", "…": ".", "«": "", "»": ""}))


def synthesise(language, text):
    """Returns the rate and the samples of a line as the synthesiser says it."""
    with tempfile.TemporaryDirectory() as folder:
        script, recording = Path(folder, "line.txt"), Path(folder, "line.wav")
        if language == "ru":
            text = mark_stress(text)
            command = ["text2wave", "-eval", "(voice_msu_ru_nsh_clunits)", script, "-o", recording]
        else:
            command = ["flite", "-voice", "rms", "-f", script, "-o", recording]
        script.write_text(plain_punctuation(text) + "\n", encoding="utf-8")
        subprocess.run(command, check=True)
        if recording.stat().st_size < 1000:
            raise ValueError(f"nothing was said for: {text}")
        return wavfile.read(recording)


def speak(language, text):
    """Returns a line at the game's sample rate, without silence at its ends."""
    rate, samples = synthesise(language, text)
    speech = unit_peak(resample_poly(samples.astype(float), RATE, rate))
    audible = np.flatnonzero(np.abs(speech) > AUDIBLE)
    return speech[max(audible[0] - count(0.02), 0):audible[-1] + count(0.06)]


def at_speed(speech, percent):
    """Plays speech faster or slower, which makes a smaller or a larger man of the speaker."""
    return resample_poly(speech, 100, percent)


def mask(rng, speech):
    """The lineman, inside rubber: a breath through the filter, a small hard cavity, and the valve closing."""
    speech = at_speed(speech, 97)
    cavity = mix((0, 0, speech), (0.0021, -6, speech), (0.0047, -13, speech))
    muffled = mix((0, 0, low_pass(cavity, 2900)), (0, -6, resonate(cavity, 520, 3)),
                  (0, -12, resonate(cavity, 1750, 5)))
    start = 0.34
    return mix((0, -23, swish(rng, start, (700, 1300, 1000))), (start, 0, saturate(unit_peak(muffled), 1.5)),
               (start + len(speech) / RATE, -24, clack(rng, 420, 0.05)))


def radio(rng, speech):
    """The dispatcher: a narrow, overdriven, fading signal under static, between two bursts of the squelch."""
    speech = at_speed(speech, 108)
    seconds = len(speech) / RATE
    carried = band_pass(saturate(unit_peak(band_pass(speech, 380, 2900)), 4), 330, 3300, 3)
    fading = 0.85 + 0.15 * np.resize(wander(rng, seconds, 3), len(carried))
    start = 0.16
    end = start + seconds
    return mix((0, -12, clack(rng, 1400, 0.03)), (0.01, -12, burst(rng, 0.2, 900, 4200)), (start, 0, carried * fading),
               (0, -23, noise(rng, end, 500, 3800)), (0, -17, grains(rng, end, 35, 900, 4000)),
               (end, -9, burst(rng, 0.3, 1100, 4600)))


def hollow(rng, speech):
    """The Hollowgrin: the dispatcher's voice with no static, over a whisper and a second throat an octave down."""
    speech = at_speed(speech, 102)
    moments = np.arange(len(speech))
    whisper = high_pass(speech * rng.standard_normal(len(speech)), 2500)

    # Each short window is read at half speed, which lowers the pitch and keeps the pace.
    window = count(0.07)
    throat = 0
    for offset in (0, window // 2):
        within = (moments + offset) % window
        throat = throat + np.interp(moments - within / 2, moments, speech) * np.sin(np.pi * within / window) ** 2

    chorus = mix((0, 0, speech), (0.012, -7, throat), (0.03, -19, whisper))
    return reverberate(rng, chorus, 1.1, -10)


VOICES = {"mask": mask, "radio": radio, "hollow": hollow}


def spoken_lines():
    """Yields the voice, key, language and text of every line."""
    for row in (DATA / "Localization/Localization.txt").read_text(encoding="utf-8").splitlines():
        key, *texts = row.split("|")
        voice = VOICES.get(key.split("_")[0])
        if voice:
            for language, text in zip(("ru", "en"), texts, strict=True):
                yield voice, key, language, text


def main():
    """Writes every line in both languages."""
    for voice, key, language, text in spoken_lines():
        write(f"voices/{language}/{key}", functools.partial(voice, speech=speak(language, text)), LEVEL)


if __name__ == "__main__":
    main()
