#!/usr/bin/python3
"""Makes the intro and the loading video in assets/videos/, from the pictures in assets/art/."""

import subprocess
import tempfile

from audio.mastering import ASSETS, EFFECT_LOUDNESS, levelled, pcm
from audio.signals import RATE, band, fade, reverb
from video import intro, loading
from video.canvas import Canvas

WIDTH, HEIGHT = 720, 1280
FRAMES_PER_SECOND = 30


def soundtrack(film):
    sound = band(reverb(film.music().sound, decay=1.8, wet=0.35), 40, 11000)
    return levelled(fade(sound, 0.02, 0.7), EFFECT_LOUDNESS)


def write_ogv(address, film):
    path = ASSETS / f"{address}.ogv"
    path.parent.mkdir(exist_ok=True)
    canvas = Canvas(WIDTH, HEIGHT)
    with tempfile.NamedTemporaryFile() as sound:
        sound.write(pcm(soundtrack(film)))
        sound.flush()
        command = [
            *f"ffmpeg -v error -y -f rawvideo -pix_fmt bgr0 -s {WIDTH}x{HEIGHT} -r {FRAMES_PER_SECOND} -i -".split(),
            *f"-f s16le -ar {RATE} -ac 2 -i".split(),
            sound.name,
            *"-sws_flags accurate_rnd+full_chroma_int -pix_fmt yuv420p -c:v libtheora -q:v 5 -g 60".split(),
            *"-c:a libvorbis -q:a 4 -fflags +bitexact".split(),
            path,
        ]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in range(film.SECONDS * FRAMES_PER_SECOND):
                film.draw(canvas, frame / FRAMES_PER_SECOND)
                encoder.stdin.write(canvas.pixels())
    if encoder.returncode != 0:
        raise SystemExit(f"ffmpeg could not write {path}.")
    print(f"{address}: {film.SECONDS} s, {path.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    write_ogv("videos/intro", intro)
    write_ogv("videos/loading", loading)
