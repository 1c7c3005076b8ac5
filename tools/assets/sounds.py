"""Sounds: music and effects shaped with sox, voices spoken by espeak-ng.

Every file is mono PCM WAV at 16 kHz. sox runs with -R (repeatable noise and
dither) so a second run writes the same bytes.
"""
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import phrases

RATE = "16000"


def _sox(args):
    subprocess.run(["sox", "-R", "-D"] + args, check=True, stdout=subprocess.DEVNULL)


def _synth(path, chain, bits="16"):
    """chain: effect chains joined by ':' (played one after the other)."""
    _sox(["-n", "-r", RATE, "-c", "1", "-b", bits, path] + chain)


NOTE = {"C4": 261.63, "D4": 293.66, "E4": 329.63, "G4": 392.0, "A4": 440.0, "C5": 523.25, "D5": 587.33,
        "E5": 659.26, "G5": 783.99, "A5": 880.0, "C3": 130.81, "G3": 196.0, "A3": 220.0, "E3": 164.81, "D3": 146.83}

MELODY = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5", "G5", "E5", "D5", "C5", "A4", "C5", "D5",
          "E5", "D5", "C5", "A4", "G4", "A4", "C5", "D5", "E5", "G5", "A5", "G5", "E5", "D5", "C5", "C5"]
BASS = ["C3", "C3", "A3", "A3", "D3", "D3", "G3", "G3", "C3", "C3", "A3", "A3", "E3", "E3", "G3", "C3"]


def _notes(names, length, fade):
    chain = []
    for i, n in enumerate(names):
        if i:
            chain.append(":")
        chain += ["synth", str(length), "pluck", str(NOTE[n]), "fade", "q", "0.005", str(length), str(fade)]
    return chain


def music(path, tmp):
    """Background music: a pentatonic tune over a plucked bass, looping cleanly."""
    mel, bass = os.path.join(tmp, "mel.wav"), os.path.join(tmp, "bass.wav")
    _synth(mel, _notes(MELODY, 0.3, 0.08) + ["gain", "-8"])
    _synth(bass, _notes(BASS, 0.6, 0.2) + ["gain", "-12"])
    _sox(["-m", mel, bass, "-b", "16", path, "reverb", "20", "gain", "-n", "-4"])


EFFECTS = {
    # A tile laid on the table: a short knock.
    "dapai.wav": ["synth", "0.12", "pinknoise", "lowpass", "2500", "fade", "q", "0.001", "0.12", "0.11",
                  ":", "synth", "0.05", "sine", "1500", "fade", "q", "0.001", "0.05", "0.045", "gain", "-n", "-3"],
    # Tiles taken from the wall: a soft double click.
    "qupai.wav": ["synth", "0.05", "pinknoise", "lowpass", "3500", "fade", "q", "0.001", "0.05", "0.045",
                  ":", "synth", "0.04", "sine", "0", ":", "synth", "0.05", "pinknoise", "lowpass", "3000",
                  "fade", "q", "0.001", "0.05", "0.045", "gain", "-n", "-6"],
    # The wall is shuffled: a rattle of many small knocks.
    "xipai.wav": ["synth", "1.2", "pinknoise", "lowpass", "3000", "tremolo", "18", "90",
                  "fade", "q", "0.05", "1.2", "0.3", "gain", "-n", "-6"],
    # The dice: a rattle that slows down.
    "zhise.wav": ["synth", "0.7", "pinknoise", "bandpass", "2200", "1000", "tremolo", "24", "100",
                  "fade", "q", "0.01", "0.7", "0.35", "gain", "-n", "-4"],
    # The last seconds of the turn: two short beeps.
    "tishi.wav": ["synth", "0.09", "sine", "1320", "fade", "q", "0.005", "0.09", "0.02", ":", "synth", "0.06",
                  "sine", "0", ":", "synth", "0.09", "sine", "1320", "fade", "q", "0.005", "0.09", "0.02",
                  "gain", "-n", "-6"],
    # The wild tile turned up again: a rising fanfare.
    "lianvarro.wav": _notes(["C5", "E5", "G5", "C5", "E5", "G5", "A5", "A5"], 0.16, 0.05) + ["gain", "-n", "-4"],
}


def effects(music_dir, tmp):
    os.makedirs(music_dir, exist_ok=True)
    music(os.path.join(music_dir, "majiang.wav"), tmp)
    for name, chain in EFFECTS.items():
        _synth(os.path.join(music_dir, name), chain)
    return ["majiang.wav"] + list(EFFECTS)


# Voice prefixes: "v" + voice group + voice set + sex + voice tone. The seat
# draw gives group "27" and sets 10/20/30/40 (tone 2 for sex 0, 3 otherwise),
# spoken in Mandarin; the sound settings swap the group to "00", the local
# dialect (Cantonese here), and give the men set "30".
def voice_prefixes():
    out = {}
    for k, vset in enumerate(("10", "20", "30", "40")):
        out["v27%s02" % vset] = ("cmn-latn-pinyin", "f%d" % (k + 1), 55 + 8 * k)
        out["v27%s13" % vset] = ("cmn-latn-pinyin", "m%d" % (k + 1), 35 + 6 * k)
        out["v00%s02" % vset] = ("yue", "f%d" % (k + 1), 55 + 8 * k)
    out["v003013"] = ("yue", "m3", 40)
    return out


def voice_texts():
    texts = dict(phrases.tile_voices())
    texts.update(phrases.CLAIMS)
    texts.update(phrases.phrase_voices())
    return texts


def _speak(job):
    path, language, variant, pitch, (hanzi, pinyin), tmp = job
    words = pinyin if language.startswith("cmn") else hanzi
    raw = os.path.join(tmp, os.path.basename(path))
    subprocess.run(["espeak-ng", "-v", "%s+%s" % (language, variant), "-p", str(pitch), "-s", "175",
                    "-w", raw, words], check=True)
    # Trim the silence at both ends, resample, and store 8-bit: voices are many.
    _sox([raw, "-r", RATE, "-c", "1", "-b", "8", path, "silence", "1", "0.01", "0.5%", "reverse",
          "silence", "1", "0.01", "0.5%", "reverse", "norm", "-1"])
    os.remove(raw)


def voices(voice_dir, tmp):
    os.makedirs(voice_dir, exist_ok=True)
    jobs, names = [], []
    for prefix, (language, variant, pitch) in voice_prefixes().items():
        for suffix, words in voice_texts().items():
            name = "%s%s.wav" % (prefix, suffix)
            names.append(name)
            jobs.append((os.path.join(voice_dir, name), language, variant, pitch, words, tmp))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        list(pool.map(_speak, jobs))
    return sorted(names)


def generate(sound_root):
    with tempfile.TemporaryDirectory() as tmp:
        music_files = effects(os.path.join(sound_root, "music"), tmp)
        voice_files = voices(os.path.join(sound_root, "varropmj"), tmp)
    return ["music/" + n for n in sorted(music_files)] + ["varropmj/" + n for n in voice_files]
