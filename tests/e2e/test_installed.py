"""The game installed as a player installs it.

Installed into a temporary prefix (cmake --install): the executable in bin/,
every file of the build's game folder in share/fieldstack/, the icons at
their sizes, a desktop entry and AppStream metadata that desktop-file-validate
and appstreamcli pass, naming the screenshots the build took. Started as the
desktop entry starts it (its Exec line, the prefix's bin/ on PATH) from a
fresh HOME, far from any game folder, it reads its content from the
installed game folder, reaches the main menu and leaves with status 0,
writing only under HOME.

The Debian package (cpack -G DEB) holds the same files under /usr, owned by
root, and declares the packages of the libraries the game uses; dpkg installs
it into a scratch root and removes it without a trace, and apt resolves its
installation on this system (a simulation; nothing is installed here)."""

import argparse
import glob
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET

import harness

ICON_SIZES = (48, 64, 128, 256)
# Files of a developer's game folder that are never installed.
NOT_INSTALLED = re.compile(r"(^|/)(fieldstack|cheats\.txt|CHEATS\.txt|log\.txt)$|\.tmp(-\d+)?$")

# A first start: the title card asks a name; then Escape on the main menu.
FIRST_START = """
70 text Ann
80 key ENTER
200 shot menu.png
220 key ESCAPE
"""


def build_dir(args):
    return os.path.dirname(os.path.abspath(args.tools_dir))


def run(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    assert r.returncode == 0, f"{' '.join(cmd)} ended with {r.returncode}:\n{r.stdout}\n{r.stderr}"
    return r.stdout


def files_under(root):
    """Relative path -> size of every file below root."""
    out = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            out[os.path.relpath(path, root)] = os.path.getsize(path)
    return out


def game_files(args):
    return {rel: size for rel, size in files_under(os.path.abspath(args.game_dir)).items()
            if not NOT_INSTALLED.search(rel)}


def assert_same_files(expected, found, where):
    missing = sorted(set(expected) - set(found))
    extra = sorted(set(found) - set(expected))
    changed = sorted(rel for rel in set(expected) & set(found) if expected[rel] != found[rel])
    assert not (missing or extra or changed), \
        f"{where} differs from the game folder: missing {missing[:10]}, extra {extra[:10]}, changed {changed[:10]}"


def desktop_exec(path):
    with open(path) as f:
        line = next(l for l in f if l.startswith("Exec="))
    return [w for w in shlex.split(line[len("Exec="):].strip()) if not w.startswith("%")]


def installed_game(args, display):
    build = build_dir(args)
    prefix = tempfile.mkdtemp(prefix="fieldstack-prefix-")
    home = tempfile.mkdtemp(prefix="fieldstack-home-")
    shots = harness.shots_folder(args, "installed")
    try:
        run(["cmake", "--install", build, "--prefix", prefix])
        exe = os.path.join(prefix, "bin", "fieldstack")
        assert os.path.isfile(exe) and os.access(exe, os.X_OK), "no executable bin/fieldstack"
        share = os.path.join(prefix, "share")
        assert_same_files(game_files(args), files_under(os.path.join(share, "fieldstack")), "share/fieldstack")

        from PIL import Image
        for size in ICON_SIZES:
            with Image.open(os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                                         "fieldstack.png")) as icon:
                assert icon.size == (size, size) and icon.mode == "RGBA", f"icon {size}: {icon.size} {icon.mode}"

        entries = glob.glob(os.path.join(share, "applications", "*.desktop"))
        assert len(entries) == 1, entries
        entry = entries[0]
        app_id = os.path.basename(entry)[:-len(".desktop")]
        metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
        out = run(["desktop-file-validate", entry])
        assert not out.strip(), "desktop-file-validate: " + out
        # The metadata, and that its launchable is in the tree.
        run(["appstreamcli", "validate-tree", "--no-net", prefix])
        root = ET.parse(metainfo).getroot()
        assert root.findtext("id") == app_id
        assert root.findtext("launchable") == app_id + ".desktop"
        assert [c.text for c in root.iter("category")] == ["Game", "CardGame"]
        assert root.find("content_rating").get("type") == "oars-1.1"
        images = list(root.iter("image"))
        assert images, "no screenshots in the metadata"
        for image in images:
            taken = os.path.join(build, "desktop", "screenshots", image.text.rsplit("/", 1)[-1])
            with Image.open(taken) as shot:
                assert shot.size == (int(image.get("width")), int(image.get("height"))), taken

        before = files_under(prefix)
        script = os.path.join(shots, "first-start.txt")
        with open(script, "w") as f:
            f.write(FIRST_START)
        env = {"PATH": os.path.join(prefix, "bin") + os.pathsep + os.environ.get("PATH", ""),
               "FIELDSTACK_VIRTUAL_CLOCK": "1", "FIELDSTACK_SEED": "3",
               "FIELDSTACK_SCRIPT": script, "FIELDSTACK_SCREENSHOT_DIR": shots}
        where = argparse.Namespace(game_dir=home, tools_dir=args.tools_dir)
        game = harness.Game(where, display, home=home, extra_env=env, command=desktop_exec(entry))
        try:
            game.wait_line("gameFolder : " + os.path.realpath(os.path.join(share, "fieldstack")))
            game.wait_line("WHERE : MAIN-MENU", 60)
            game.wait_line("WHERE : END", 60)
            assert game.wait_exit() == 0, "status not 0"
            bad = [l for l in game.err_lines if "Couldn't" in l]
            assert not bad, "installed content not read:\n" + "\n".join(bad)
            harness.assert_drawn(shots, "menu")
            assert os.path.isfile(os.path.join(home, ".Fieldstack", "Data", "settings.dat")), "no settings in HOME"
            assert files_under(prefix) == before, "the game wrote into its installed folders"
        finally:
            game.cleanup()  # removes HOME too
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


def debian_package(args, display):
    build = build_dir(args)
    work = tempfile.mkdtemp(prefix="fieldstack-deb-")
    try:
        run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", work])
        debs = glob.glob(os.path.join(work, "*.deb"))
        assert len(debs) == 1, debs
        deb = debs[0]
        fields = run(["dpkg-deb", "--field", deb, "Package", "Architecture", "Section", "Depends"])
        assert "Package: fieldstack" in fields, fields
        arch = run(["dpkg", "--print-architecture"]).strip()
        assert f"Architecture: {arch}" in fields, fields
        depends = fields.split("Depends:", 1)[1]
        for library in ("libsdl2", "libopenal", "libvorbisfile", "libfreetype", "libpng", "libjpeg", "libgl1"):
            assert re.search(r"(^|[ ,|])" + library, depends), f"{library} not among the dependencies: {depends}"

        listing = run(["dpkg-deb", "--contents", deb]).splitlines()
        owners = {l.split()[1] for l in listing}
        assert owners == {"root/root"}, owners
        exe = [l for l in listing if l.endswith(" ./usr/bin/fieldstack")]
        assert exe and exe[0].startswith("-rwxr-xr-x"), exe

        # Installed into a scratch root (whose package database has none of
        # the dependencies: apt checks those below) and removed again.
        root = os.path.join(work, "root")
        os.makedirs(os.path.join(root, "var", "lib", "dpkg", "info"))
        os.makedirs(os.path.join(root, "var", "lib", "dpkg", "updates"))
        open(os.path.join(root, "var", "lib", "dpkg", "status"), "w").close()
        dpkg = ["dpkg", "--root=" + root, "--log=/dev/null", "--force-not-root"]
        run(dpkg + ["--force-depends", "--install", deb])
        assert_same_files(game_files(args), files_under(os.path.join(root, "usr", "share", "fieldstack")),
                          "the package's /usr/share/fieldstack")
        for rel in ["usr/share/icons/hicolor/%dx%d/apps/fieldstack.png" % (s, s) for s in ICON_SIZES]:
            assert os.path.isfile(os.path.join(root, rel)), rel
        assert glob.glob(os.path.join(root, "usr/share/applications/*.desktop"))
        assert glob.glob(os.path.join(root, "usr/share/metainfo/*.metainfo.xml"))
        run(dpkg + ["--remove", "fieldstack"])
        left = [path for path in glob.glob(os.path.join(root, "*")) if not path.endswith("/var")]
        assert not left, f"left after removal: {left}"

        # apt resolves the dependencies against this system's packages.
        if shutil.which("apt-get"):
            out = run(["apt-get", "install", "--simulate", "--no-install-recommends", deb])
            assert re.search(r"^Inst fieldstack ", out, re.M), out
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    harness.run([("installed into a prefix", installed_game), ("Debian package", debian_package)])
