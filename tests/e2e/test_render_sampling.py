"""The renderer's shortcuts change nothing in the picture: pictures drawn one
texel on each pixel, opaque pictures drawn without blending and pictures
turned by whole turns come out as the pictures themselves, and a picture half
a pixel off is still filtered."""

import os
import subprocess

import harness


def sampling(args, display):
    env = dict(os.environ, DISPLAY=display.name, LIBGL_ALWAYS_SOFTWARE="1")
    r = subprocess.run([os.path.join(args.tools_dir, "render_sampling_check")],
                       env=env, capture_output=True, text=True, timeout=60)
    assert r.returncode == 0, r.stdout + r.stderr
    assert "sampling check passed" in r.stdout, r.stdout


if __name__ == "__main__":
    harness.run([("renderer shortcuts keep the picture", sampling)])
