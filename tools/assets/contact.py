"""A contact sheet: every picture on a checkerboard, with its name underneath, for a person to
look at. Large pictures are shown shrunk to fit their cell."""

from PIL import Image, ImageDraw

import kit

CELL = 160
LABEL = 22
COLUMNS = 12


def _checker(w, h):
    img = Image.new("RGB", (w, h), (92, 96, 104))
    d = ImageDraw.Draw(img)
    for y in range(0, h, 8):
        for x in range((y // 8) % 2 * 8, w, 16):
            d.rectangle([x, y, x + 7, y + 7], fill=(120, 124, 132))
    return img


def write(path, pictures, columns=COLUMNS, cell=CELL):
    rows = (len(pictures) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * cell, rows * (cell + LABEL)), (24, 26, 32))
    back = _checker(cell - 8, cell - 8)
    f = kit.font(10, kit.FONT_REGULAR)
    d = ImageDraw.Draw(sheet)
    for i, (name, img) in enumerate(pictures):
        x, y = (i % columns) * cell, (i // columns) * (cell + LABEL)
        sheet.paste(back, (x + 4, y + 4))
        pic = img.convert("RGBA")
        k = min(1.0, (cell - 8) / pic.width, (cell - 8) / pic.height)
        if k < 1:
            pic = pic.resize((max(1, int(pic.width * k)), max(1, int(pic.height * k))), Image.LANCZOS)
        px, py = x + 4 + (cell - 8 - pic.width) // 2, y + 4 + (cell - 8 - pic.height) // 2
        sheet.paste(pic, (px, py), pic)
        label = name if len(name) <= 26 else name[:12] + "~" + name[-13:]
        d.text((x + cell // 2, y + cell + 2), label, font=f, fill=(220, 224, 230), anchor="mt")
        d.text((x + cell // 2, y + cell + 12), "%dx%d" % img.size, font=f, fill=(150, 156, 166), anchor="mt")
    sheet.save(path)
