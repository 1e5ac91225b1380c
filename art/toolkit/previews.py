"""Quick looks at a scene while authoring it."""

from PIL import Image, ImageDraw

from .render import render

# Canvas rectangles (left, top, right, bottom) for preview(): what the HUD leaves free, and what
# the window of a components tour covers.
SAFE_AREA = (-340, 115, 340, -195)
COMPONENT_WINDOW = (-352, 252, -8, -116)


def preview(scene, view, label=None, area=SAFE_AREA):
    """A 16:9 picture with the 4:3 edges and an area of the canvas (or None) marked."""
    image = render(scene, view, (640, 360)).convert("RGB")
    pen = ImageDraw.Draw(image)
    for rectangle, colour in ((area, "#00b050"), ((-360, 280, 360, -280), "#e03030")):
        if rectangle:
            left, top, right, bottom = (value * 360 / 540 for value in rectangle)
            pen.rectangle((320 + left, 180 - top, 320 + right, 180 - bottom), outline=colour)
    label = label or (view if isinstance(view, str) else "")
    pen.rectangle((0, 0, 6 * len(label) + 4, 12), "white")
    pen.text((2, 1), label, "black")
    return image


def contact_sheet(images, path, columns=3):
    """Saves images of one size as a grid."""
    images = list(images)
    width, height = images[0].size
    columns = min(columns, len(images))
    grid = Image.new("RGB", (width * columns, height * -(-len(images) // columns)), "white")
    for number, image in enumerate(images):
        corner = (number % columns * width, number // columns * height)
        grid.paste(image, corner, image.convert("RGBA"))
    grid.save(path)
