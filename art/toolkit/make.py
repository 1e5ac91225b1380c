"""Finds and runs targets. A target is a file art/<course>/<target>.py that defines make(out)."""

import importlib
import re
import runpy
import subprocess
import sys
import time
from pathlib import Path

from .gltf import export

ART = Path(__file__).resolve().parent.parent
COURSES = ("common", "kestor", "kestor-us", "vorn", "pelvor", "anchor")


class Output:
    """Writes into one course's folder under assets/."""

    def __init__(self, course):
        self.course = course

    def path(self, kind, file_name):
        folder = ART.parent / "assets" / self.course / kind
        folder.mkdir(parents=True, exist_ok=True)
        return folder / file_name

    def scene(self, name, scene):
        export(scene, self.path("scenes", f"{name}.glb"))

    def picture(self, name, image):
        image.save(self.path("pictures", f"{name}.webp"), quality=84, method=4)

    def video(self, name, frame_at, seconds, fps=24):
        """Encodes the 848x480 images that frame_at(time) returns."""
        command = (
            f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s 848x480 -r {fps} -i - -threads 2 "
            "-c:v libx264 -crf 24 -pix_fmt yuv420p -movflags +faststart -fflags +bitexact"
        ).split() + [self.path("videos", f"{name}.mp4")]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in range(round(seconds * fps)):
                encoder.stdin.write(frame_at(frame / fps).convert("RGB").tobytes())
        if encoder.returncode:
            raise RuntimeError(f"ffmpeg could not encode {name}")


def _make_course(course, wanted):
    package = course.replace("-", "_")
    files = sorted((ART / package).glob("*.py"))
    targets = [file.stem for file in files if re.search(r"^def make\(", file.read_text(), re.M)]
    if unknown := set(wanted) - set(targets):
        sys.exit(f"{course} has no target {', '.join(unknown)}; it has: {', '.join(targets)}")
    for target in wanted or targets:
        start = time.monotonic()
        importlib.import_module(f"{package}.{target}").make(Output(course))
        print(f"made {course} {target} in {time.monotonic() - start:.1f} s")


def main():
    arguments = sys.argv[sys.argv.index("--") + 1 :]
    if arguments[:1] == ["--run"]:
        sys.argv = arguments[1:]
        runpy.run_path(arguments[1], run_name="__main__")
    elif not arguments:
        for course in COURSES:
            _make_course(course, [])
    elif arguments[0] in COURSES:
        _make_course(arguments[0], arguments[1:])
    else:
        sys.exit(f"usage: art/make [{'|'.join(COURSES)} [TARGET...]]")
