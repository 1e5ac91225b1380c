"""The synthesised sounds: the success chime, the lift's door and its motor."""

import wave

import numpy as np

RATE = 22050


def _clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _struck(time, start, pitch, decay):
    """A tone with a soft attack that dies away."""
    age = np.maximum(time - start, 0)
    return np.sin(2 * np.pi * pitch * age) * (1 - np.exp(-age * 300)) * np.exp(-age * decay)


def _rumble(time, smoothing):
    noise = np.random.default_rng(1).standard_normal(len(time))
    return np.convolve(noise, np.hanning(smoothing), "same") / np.sqrt(smoothing)


def chime():
    time = _clock(0.9)
    notes = ((0, 784), (0.11, 1175))
    return sum(_struck(time, at, f, 7) + 0.15 * _struck(time, at, 2 * f, 14) for at, f in notes)


def door():
    time = _clock(1.2)
    slide = _rumble(time, 24) * np.sin(np.pi * np.minimum(time / 0.85, 1)) * 0.2
    return slide + _struck(time, 0.85, 130, 22) + 0.4 * _struck(time, 0.87, 1700, 70)


def motor():
    time = _clock(6)
    run_up = 1 - np.exp(-time * 5)
    phase = 2 * np.pi * np.cumsum(100 * run_up) / RATE
    hum = sum(np.sin(phase * k) * level for k, level in ((1, 1), (2, 0.5), (3, 0.25), (7, 0.1)))
    return (hum + _rumble(time, 40) * 0.5) * run_up


def make(out):
    for name, samples in (("success", chime()), ("lift_door", door()), ("lift_move", motor())):
        samples *= np.minimum(np.arange(len(samples))[::-1] / (0.1 * RATE), 1)
        with wave.open(str(out.path("sounds", f"{name}.wav")), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes((samples / np.abs(samples).max() * 12000).astype("<i2").tobytes())
