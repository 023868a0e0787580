#!/usr/bin/python3
"""Measures the music and effects as a listener's meter would, since a synthesised mix can look fine and sound wrong.

    tools/sound-report.py [NAME ...]        (from the project's root, after a build; every sound when no name is given)
    tools/sound-report.py FILE.wav          (a mix written by a script's `save sound`)

For each sound: its length, loudness (K-weighted and gated, in LUFS), its loudest 400 ms, its peak, the share of its
energy in five bands, and for a loop the jump where it wraps from its end to its start, beside the 99th percentile of
the steps between neighbouring samples. Pieces of music should sit within about 2 LU of each other, no peak should
reach the synthesiser's ceiling of 0.9, and a loop's jump should be no greater than its usual steps.
"""
import json, os, re, struct, subprocess, sys, tempfile

import numpy as np

RATE = 44100
BANDS = [(20, 150), (150, 500), (500, 2000), (2000, 6000), (6000, 20000)]


def read_wave(path):
    data = open(path, "rb").read()
    at, channels = 12, 2
    while at < len(data):
        kind, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        if kind == b"fmt ":
            channels = struct.unpack("<H", data[at + 10:at + 12])[0]
        if kind == b"data":
            return np.frombuffer(data[at + 8:at + 8 + size], dtype="<f4").reshape(-1, channels).astype(np.float64)
        at += 8 + size
    raise ValueError(path + " has no samples")


def k_weighted(channel):
    """The shelf and the high pass of the loudness standard, applied in the frequency domain."""
    spectrum = np.fft.rfft(channel)
    hertz = np.arange(len(spectrum)) * RATE / len(channel)
    shelf, s = 10 ** (4 / 20), 1j * hertz / 1681.97
    high_shelf = (shelf * s ** 2 + np.sqrt(shelf) * s / 0.7071 + 1) / (s ** 2 + s / 0.7071 + 1)
    s = 1j * hertz / 38.13
    high_pass = s ** 2 / (s ** 2 + s / 0.5003 + 1)
    return np.fft.irfft(spectrum * high_shelf * high_pass, len(channel))


def loudness(samples):
    """Integrated loudness with the absolute and relative gates, and the loudest 400 ms block."""
    weighted = [k_weighted(samples[:, c]) for c in range(samples.shape[1])]
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    starts = range(0, max(len(samples) - block, 0) + 1, hop)
    power = np.array([sum(np.mean(w[s:s + block] ** 2) for w in weighted) for s in starts]) + 1e-20
    level = -0.691 + 10 * np.log10(power)
    gated = power[level > -70]
    if not len(gated):
        return float("-inf"), float("-inf")
    relative = -0.691 + 10 * np.log10(gated.mean()) - 10
    return -0.691 + 10 * np.log10(power[(level > -70) & (level > relative)].mean()), level.max()


def band_shares(mono):
    energy = np.abs(np.fft.rfft(mono)) ** 2
    hertz = np.arange(len(energy)) * RATE / len(mono)
    return [10 * np.log10(energy[(hertz >= low) & (hertz < high)].sum() / energy.sum() + 1e-12) for low, high in BANDS]


def names_of_sounds():
    names = []
    for file in sorted(os.listdir("assets/sounds")):
        text = re.sub(r"^\s*//.*$", "", open(os.path.join("assets/sounds", file)).read(), flags=re.M)
        names += [name for name in json.loads(text) if not name.startswith("_") and name != "with" and "{" not in name]
    return names


def main():
    names = sys.argv[1:] or names_of_sounds()
    print(f"{'sound':18} {'seconds':>7} {'LUFS':>6} {'max':>6} {'peak':>5}  bands (dB of the whole)      loop jump / p99")
    with tempfile.TemporaryDirectory() as folder:
        for name in names:
            path = name if name.endswith(".wav") else os.path.join(folder, name + ".wav")
            if path != name:
                subprocess.run(["build/zorvek-dev", "sound", name, path], check=True)
            name = os.path.basename(name)
            samples = read_wave(path)
            integrated, loudest = loudness(samples)
            row = f"{name:18} {len(samples) / RATE:7.2f} {integrated:6.1f} {loudest:6.1f} {np.abs(samples).max():5.2f} "
            row += " ".join(f"{share:5.1f}" for share in band_shares(samples.mean(axis=1)))
            if name.startswith("music_"):
                steps = np.abs(np.diff(samples, axis=0)).max(axis=1)
                row += f"   {np.abs(samples[0] - samples[-1]).max():.4f} / {np.percentile(steps, 99):.4f}"
            print(row)


if __name__ == "__main__":
    main()
