"""Checks a generated asset tree against the list of every name the game uses
(tools/assets/names.py): sheets and their frames, single images, fonts and sounds.

    check_assets.py ASSET_DIR [unittest options, e.g. SheetTests]

A missing or misspelt name fails with the name.
"""

import array
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

from PIL import Image, ImageChops, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "assets"))
import names  # noqa: E402

ASSETS = None
RECT = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
PAIR = re.compile(r"^\{(-?\d+),(-?\d+)\}$")
OFFSET = re.compile(r"^\{(-?\d+(?:\.5)?),(-?\d+(?:\.5)?)\}$")
# Pictures that are blank on purpose: hidden boss bases the game creates but never shows.
BLANK_ON_PURPOSE = {"Boss04_Base.png", "Boss06_Base.png"}


def path(rel):
    return os.path.join(ASSETS, rel)


def load_sheet(sheet):
    with open(path(sheet + ".plist"), "rb") as f:
        return plistlib.load(f)


def visible(img):
    """The picture with every fully transparent pixel cleared, whatever colour it held."""
    shows = img.getchannel("A").point(lambda a: 255 if a else 0)
    return Image.composite(img, Image.new("RGBA", img.size), shows)


def all_frames():
    """frame name -> (sheet, (w, h) untrimmed) over every sheet, plus the list of duplicates."""
    frames, duplicates = {}, []
    for sheet in names.SHEETS:
        for name, info in load_sheet(sheet)["frames"].items():
            if name in frames:
                duplicates.append("%s (in %s and %s)" % (name, frames[name][0], sheet))
            frames[name] = (sheet, tuple(int(v) for v in PAIR.match(info["sourceSize"]).groups()))
    return frames, duplicates


class SheetTests(unittest.TestCase):
    def test_every_sheet_is_a_plist_with_its_texture(self):
        for sheet in names.SHEETS:
            with self.subTest(sheet=sheet):
                plist = load_sheet(sheet)
                meta = plist["metadata"]
                self.assertEqual(meta["format"], 2)
                # The texture is found next to the plist by the name in its metadata.
                texture = os.path.join(os.path.dirname(path(sheet)), meta["textureFileName"])
                self.assertEqual(os.path.basename(texture), os.path.basename(sheet) + ".png")
                with Image.open(texture) as img:
                    self.assertEqual(img.format, "PNG")
                    self.assertEqual("{%d,%d}" % img.size, meta["size"])
                    self.assertLessEqual(max(img.size), 2048, "texture larger than 2048")

    def test_every_listed_frame_is_present_with_its_size(self):
        frames, _ = all_frames()
        missing, wrong_size, wrong_sheet = [], [], []
        for sheet, listed in names.SHEETS.items():
            for name, size in listed:
                if name not in frames:
                    missing.append(name)
                elif frames[name][0] != sheet:
                    wrong_sheet.append("%s is in %s, not %s" % (name, frames[name][0], sheet))
                elif frames[name][1] != tuple(size):
                    wrong_size.append("%s is %dx%d, not %dx%d" % ((name,) + frames[name][1] + tuple(size)))
        self.assertEqual(missing, [], "missing frames")
        self.assertEqual(wrong_sheet, [])
        self.assertEqual(wrong_size, [])

    def test_no_frame_is_ambiguous_or_unlisted(self):
        frames, duplicates = all_frames()
        self.assertEqual(duplicates, [], "frame names in two sheets")
        listed = {n for frames_of in names.SHEETS.values() for n, _ in frames_of}
        self.assertEqual(sorted(set(frames) - listed), [], "frames not in the list (misspelt?)")
        # The start screen removes a frame of this name: the splash must stay a plain file.
        self.assertNotIn("StartBG.jpg", frames)

    def test_frames_are_unrotated_inside_their_texture_and_trimmed_only_of_empty_edges(self):
        for sheet in names.SHEETS:
            plist = load_sheet(sheet)
            tw, th = (int(v) for v in PAIR.match(plist["metadata"]["size"]).groups())
            rects = []
            with Image.open(path(sheet + ".png")) as img:
                alpha = img.convert("RGBA").getchannel("A")
                for name, info in plist["frames"].items():
                    with self.subTest(sheet=sheet, frame=name):
                        x, y, w, h = (int(v) for v in RECT.match(info["frame"]).groups())
                        left, top, cw, ch = (int(v) for v in RECT.match(info["sourceColorRect"]).groups())
                        full_w, full_h = (int(v) for v in PAIR.match(info["sourceSize"]).groups())
                        off_x, off_y = (float(v) for v in OFFSET.match(info["offset"]).groups())
                        self.assertFalse(info["rotated"])
                        self.assertEqual((cw, ch), (w, h), "stored part and its place differ in size")
                        self.assertTrue(0 <= left and 0 <= top and left + w <= full_w and top + h <= full_h)
                        # The offset is the stored part's centre from the picture's centre, y up.
                        self.assertEqual(off_x, left + w / 2 - full_w / 2)
                        self.assertEqual(off_y, full_h / 2 - (top + h / 2))
                        self.assertTrue(0 <= x and 0 <= y and x + w <= tw and y + h <= th, "outside the texture")
                        stored = alpha.crop((x, y, x + w, y + h))
                        if name in BLANK_ON_PURPOSE:
                            self.assertIsNone(stored.getbbox(), "a blank picture that shows")
                        else:
                            box = stored.getbbox()
                            self.assertIsNotNone(box, "blank picture")
                            if (w, h) != (full_w, full_h):
                                # Trimmed to its visible box: every edge of it holds a visible pixel.
                                self.assertEqual(box, (0, 0, w, h), "trimmed loosely or cut")
                        rects.append((name, x, y, w, h))
            rects.sort(key=lambda r: r[1])
            for i, (a, ax, ay, aw, ah) in enumerate(rects):
                for b, bx, by, bw, bh in rects[i + 1 :]:
                    if bx >= ax + aw:
                        break
                    self.assertFalse(ay < by + bh and by < ay + ah, "%s overlaps %s in %s" % (a, b, sheet))

    def test_trimmed_frames_put_back_in_place_are_the_drawn_pictures(self):
        # Redraws a sample of the trimmed frames (drawing them all takes too long) and compares.
        import generate  # noqa: E402

        for sheet in names.SHEETS:
            plist = load_sheet(sheet)
            trimmed = sorted(n for n, info in plist["frames"].items() if info["sourceColorRect"] !=
                             "{{0,0},%s}" % info["sourceSize"])
            with Image.open(path(sheet + ".png")) as img:
                texture = img.convert("RGBA")
                for name in trimmed[:: max(1, len(trimmed) // 3)]:
                    with self.subTest(sheet=sheet, frame=name):
                        info = plist["frames"][name]
                        x, y, w, h = (int(v) for v in RECT.match(info["frame"]).groups())
                        left, top, _, _ = (int(v) for v in RECT.match(info["sourceColorRect"]).groups())
                        full = Image.new("RGBA", tuple(int(v) for v in PAIR.match(info["sourceSize"]).groups()))
                        full.paste(texture.crop((x, y, x + w, y + h)), (left, top))
                        _, drawn = generate.draw_frame(name)
                        self.assertIsNone(ImageChops.difference(visible(full), visible(drawn)).getbbox())

    def test_series_have_their_counts_and_stop_after_the_last(self):
        frames, _ = all_frames()
        for fmt, first, count in names.SERIES:
            with self.subTest(series=fmt):
                found = 0
                while fmt % (first + found) in frames and found < 32:
                    found += 1
                self.assertEqual(found, count, "%s: read %d frames from %s" % (fmt, found, fmt % first))
                sizes = {frames[fmt % (first + i)][1] for i in range(count)}
                self.assertEqual(len(sizes), 1, "frames of one animation differ in size")


class ImageTests(unittest.TestCase):
    def test_every_single_image_exists_with_its_format_and_size(self):
        problems = []
        for rel, size in names.IMAGES.items():
            if not os.path.exists(path(rel)):
                problems.append("missing " + rel)
                continue
            with Image.open(path(rel)) as img:
                expected = "JPEG" if rel.endswith(".jpg") else "PNG"
                if img.format != expected:
                    problems.append("%s is %s, not %s" % (rel, img.format, expected))
                if img.size != tuple(size):
                    problems.append("%s is %dx%d, not %dx%d" % ((rel,) + img.size + tuple(size)))
                if img.mode in ("RGBA", "LA") and img.getchannel("A").getbbox() is None:
                    problems.append("%s is blank" % rel)
        self.assertEqual(problems, [])

    def test_pictures_that_stand_in_for_each_other_match_in_size(self):
        frames, _ = all_frames()

        def size_of(name):
            if name in frames:
                return frames[name][1]
            with Image.open(path(name)) as img:
                return img.size

        for group in names.SAME_SIZE:
            with self.subTest(group=group):
                self.assertEqual(len({size_of(n) for n in group}), 1)
        for sheet in names.SHEETS.values():
            for name, _ in sheet:
                if name.endswith("_02.png") and name.startswith("Boss"):
                    intact = name[: -len("_02.png")] + "_01.png"
                    self.assertEqual(size_of(name), size_of(intact), name)

    def test_battle_backgrounds_repeat_without_a_seam(self):
        for rel in names.TILING_IMAGES:
            with self.subTest(image=rel), Image.open(path(rel)) as img:
                img = img.convert("L")
                w, h = img.size
                self.assertGreaterEqual(h, 800)
                self.assertGreaterEqual(w, 480)
                # Row y against row y - 1, with row 0 against the last row: the seam.
                diff = ImageChops.difference(img, ImageChops.offset(img, 0, 1))
                rows = list(diff.resize((1, h), Image.BOX).getdata())
                seam, inner = rows[0], max(rows[1:])
                self.assertLessEqual(seam, inner * 1.5 + 1, "the bottom row does not run into the top row")


class FontTests(unittest.TestCase):
    def read_fnt(self):
        chars, page, common = {}, None, {}
        with open(path(names.BITMAP_FONT), encoding="ascii") as f:
            for line in f:
                tag, _, rest = line.strip().partition(" ")
                fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', rest))
                if tag == "page":
                    page = fields["file"].strip('"')
                elif tag == "common":
                    common = {k: int(v) for k, v in fields.items()}
                elif tag == "char":
                    chars[int(fields["id"])] = {k: int(v) for k, v in fields.items()}
        return chars, page, common

    def test_bitmap_font_has_every_character_the_labels_print(self):
        chars, page, common = self.read_fnt()
        self.assertEqual(os.path.join(os.path.dirname(names.BITMAP_FONT), page), names.BITMAP_FONT_PAGE)
        with Image.open(path(names.BITMAP_FONT_PAGE)) as img:
            self.assertEqual(img.size, (common["scaleW"], common["scaleH"]))
            alpha = img.convert("RGBA").getchannel("A")
            for ch in names.BITMAP_FONT_CHARS:
                with self.subTest(char=ch):
                    self.assertIn(ord(ch), chars, "missing character %r" % ch)
                    g = chars[ord(ch)]
                    self.assertLessEqual(g["x"] + g["width"], img.width)
                    self.assertLessEqual(g["y"] + g["height"], img.height)
                    if ch != " ":
                        self.assertIsNotNone(alpha.crop((g["x"], g["y"], g["x"] + g["width"], g["y"] + g["height"])).getbbox())
        # One advance for all digits, so a "%07d" score does not jitter as it counts.
        self.assertEqual(len({chars[ord(d)]["xadvance"] for d in "0123456789"}), 1)

    def test_digit_atlas_has_eleven_glyph_cells(self):
        with Image.open(path("font/Number_32.png")) as img:
            self.assertEqual(img.size, (11 * 15, 19))
            alpha = img.convert("RGBA").getchannel("A")
            for i, ch in enumerate("/0123456789"):
                self.assertIsNotNone(alpha.crop((i * 15, 0, i * 15 + 15, 19)).getbbox(), "empty glyph %r" % ch)

    def test_the_arial_face_renders_label_text(self):
        face = ImageFont.truetype(path(names.TTF_FONT), 22)
        self.assertGreater(face.getbbox("gold:1234")[2], 40)


class SoundTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def decode(self, rel):
        self.assertTrue(os.path.exists(path(rel)), "missing " + rel)
        wav = os.path.join(self.tmp, os.path.basename(rel) + ".wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path(rel)], check=True)
        with wave.open(wav) as f:
            ch, rate, n = f.getnchannels(), f.getframerate(), f.getnframes()
            data = f.readframes(n)
        samples = array.array("h", data)
        return ch, rate, n, samples

    def test_effects_decode_as_short_clean_mono_sounds(self):
        lengths = {"Click_01": (0.02, 0.12), "Warning": (1.5, 2.0), "Item01": (0.2, 0.5), "Explode01": (0.3, 0.6), "Explode02": (0.6, 1.0), "N_Explode03": (0.9, 1.5)}
        for rel in names.EFFECTS:
            with self.subTest(sound=rel):
                ch, rate, n, s = self.decode(rel)
                self.assertEqual((ch, rate), (1, 44100))
                lo, hi = lengths[os.path.basename(rel)[:-4]]
                self.assertTrue(lo <= n / rate <= hi, "%.2f s long" % (n / rate))
                peak = max(abs(v) for v in s) / 32768
                self.assertTrue(0.1 < peak < 0.98, "peak %.2f" % peak)
                if rel == "sounds/Warning.ogg":
                    # Six warnings start together when the last boss arrives: they must not clip.
                    self.assertLess(6 * peak, 1.0)

    def test_music_loops_are_stereo_and_run_on_without_a_click(self):
        for rel in names.MUSIC:
            with self.subTest(sound=rel):
                ch, rate, n, s = self.decode(rel)
                self.assertEqual((ch, rate), (2, 44100))
                self.assertTrue(30 <= n / rate <= 60, "%.1f s long" % (n / rate))
                left = s[0::2]
                steps = sorted(abs(left[i + 1] - left[i]) for i in range(0, len(left) - 1, 13))
                typical = steps[int(len(steps) * 0.99)]
                self.assertLessEqual(abs(left[0] - left[-1]), typical, "jump where the loop wraps")
                self.assertGreater(max(abs(v) for v in left[:2000]), 100, "silence at the loop start")


if __name__ == "__main__":
    ASSETS = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=1)
