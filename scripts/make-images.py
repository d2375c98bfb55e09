#!/usr/bin/env python3
"""Draws the application's own images with ImageMagick and writes their resource list.

- resources/images/languages/*.png: the language badges of the language button;
- resources/products/*.png: the recognized-device panel's pictures: one headset drawing, labelled
  with the product name of each group of models (the groups and file names are read from
  src/app/product_images.cpp, the names from src/text/product_names.cpp), the two pictures of
  model 0x4210, the no-device picture and the firmware-management picture;
- resources/products.qrc;
- resources/desktop/icons/<size>/ostrivane-device-manager.png: the application's icon for the
  desktop's application list (hicolor theme) and the window.

Run it again after changing a group or a product name; the images are checked in.
"""
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
PRODUCTS = ROOT / "resources" / "products"
BADGES = ROOT / "resources" / "images" / "languages"
ICONS = ROOT / "resources" / "desktop" / "icons"
ICON_SIZES = (256, 128, 64, 48)
WIDTH, HEIGHT = 332, 200  # twice the panel's picture frame
STRIP = ["-depth", "8", "-define", "png:exclude-chunks=date,time", "-strip"]

BADGE_CODES = [("english", "EN"), ("french", "FR"), ("german", "DE"), ("italian", "IT"),
               ("japanese", "JA"), ("korean", "KO"), ("spanish", "ES"), ("dutch", "NL"),
               ("russian", "RU"), ("chinese", "ZH"), ("finland", "FI"), ("czech", "CS"),
               ("poland", "PL")]

HEADSET = [
    "-fill", "#59636e", "-stroke", "none", "-draw", "roundrectangle 198,8 214,40 6,6",
    "-fill", "#d7dde4", "-stroke", "#8a96a3", "-strokewidth", "3",
    "-draw", "roundrectangle 100,26 232,148 34,34",
    "-fill", "#59636e", "-stroke", "#2d343b", "-draw", "circle 166,88 166,56",
    "-fill", "#8a96a3", "-stroke", "none", "-draw", "circle 166,88 166,76",
    "-fill", "#3fb0ff", "-draw", "circle 126,50 126,44",
]


def run(*arguments):
    subprocess.run(["convert", *arguments], check=True)


def product_groups():
    source = (ROOT / "src" / "app" / "product_images.cpp").read_text()
    return re.findall(r'\{"([a-z0-9_]+\.png)", \{0x([0-9A-F]+)', source)


def product_names():
    source = (ROOT / "src" / "text" / "product_names.cpp").read_text()
    return {int(model, 16): name
            for model, name in re.findall(r'\{0x([0-9A-F]+), "([^"]*)", "[^"]*"\}', source)}


def headset(path, label):
    run("-size", f"{WIDTH}x{HEIGHT}", "xc:none", *HEADSET,
        "-fill", "white", "-font", "DejaVu-Sans", "-pointsize", "20", "-gravity", "south",
        "-annotate", "+0+8", label, *STRIP, str(path))


def no_device(path):
    octagon = "polygon 146,30 186,30 214,58 214,98 186,126 146,126 118,98 118,58"
    run("-size", f"{WIDTH}x{HEIGHT}", "xc:none", "-fill", "#c8352d", "-stroke", "white",
        "-strokewidth", "5", "-draw", octagon, "-fill", "white", "-stroke", "none",
        "-draw", "roundrectangle 134,70 198,86 4,4", *STRIP, str(path))


def firmware_management(path):
    run("-size", f"{WIDTH}x{HEIGHT}", "xc:none", "-fill", "none", "-stroke", "#d7dde4",
        "-strokewidth", "12", "-draw", "arc 136,34 196,104 180,360",
        "-draw", "line 136,68 136,84", "-draw", "line 196,68 196,84",
        "-fill", "#d7dde4", "-stroke", "none", "-draw", "roundrectangle 120,80 212,156 10,10",
        "-fill", "#59636e", "-draw", "circle 166,110 166,100",
        "-draw", "rectangle 162,110 170,136", *STRIP, str(path))


def badge(path, code):
    run("-size", "72x40", "xc:none", "-fill", "#2f5d8a", "-stroke", "#dfe8f0", "-strokewidth", "2",
        "-draw", "roundrectangle 1,1 70,38 8,8", "-fill", "white", "-stroke", "none",
        "-font", "DejaVu-Sans-Bold", "-pointsize", "22", "-gravity", "center",
        "-annotate", "+0+1", code, *STRIP, str(path))


def app_icon():
    """A headset over an update arrow on a blue plate, drawn at 256 px and scaled down."""
    drawing = [
        "-fill", "#2a5f9a", "-stroke", "#173f6e", "-strokewidth", "6",
        "-draw", "roundrectangle 14,14 242,242 48,48",
        # the headband: the upper half of a ring, running down into the cups
        "-stroke", "none", "-fill", "white", "-draw", "circle 128,120 128,41",
        "-fill", "#2a5f9a", "-draw", "circle 128,120 128,59",
        "-draw", "rectangle 40,121 216,205",
        "-fill", "white", "-draw", "rectangle 49,118 67,150", "-draw", "rectangle 189,118 207,150",
        "-draw", "roundrectangle 36,134 86,206 16,16",
        "-draw", "roundrectangle 170,134 220,206 16,16",
        "-fill", "none", "-stroke", "#f2b233", "-strokewidth", "16",
        "-draw", "line 128,124 128,170",
        "-fill", "#f2b233", "-stroke", "none", "-draw", "polygon 100,164 156,164 128,204",
    ]
    for size in ICON_SIZES:
        folder = ICONS / str(size)
        folder.mkdir(parents=True, exist_ok=True)
        run("-size", "256x256", "xc:none", *drawing, "-resize", f"{size}x{size}", *STRIP,
            str(folder / "ostrivane-device-manager.png"))


def main():
    app_icon()
    PRODUCTS.mkdir(parents=True, exist_ok=True)
    BADGES.mkdir(parents=True, exist_ok=True)
    for name, code in BADGE_CODES:
        badge(BADGES / f"{name}.png", code)
    names = product_names()
    files = []
    for file, model in product_groups():
        headset(PRODUCTS / file, names[int(model, 16)])
        files.append(file)
    for file, label in (("tovask.png", "TOVASK"), ("zoraviraz.png", "TOVASK EVO")):
        headset(PRODUCTS / file, label)
        files.append(file)
    no_device(PRODUCTS / "no_device.png")
    firmware_management(PRODUCTS / "firmware_management.png")
    files += ["no_device.png", "firmware_management.png"]
    entries = "".join(f'    <file alias="{f}">products/{f}</file>\n' for f in sorted(files))
    (ROOT / "resources" / "products.qrc").write_text(
        '<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/products">\n'
        f"{entries}  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
