// window-picture WINDOW_ID OUT.png: what a window shows on the display, as an RGB PNG, to hold
// against the pictures its program writes.

#include "engine/content/PngCodec.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The byte of a pixel's channel under `mask` (the visual's red, green or blue bits).
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // A zero mask has no set bit, so the search below would never find one; the channel reads as 0
    // instead.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // Shifted down, the mask is the channel's largest value, which scales to 255. With mask 0xF800
    // the shift is 11 and the largest value 31, so a channel of 31 gives 255 and one of 16 gives
    // 16 * 255 / 31 = 131, rounded down.
    const unsigned long most = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / most);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-picture WINDOW_ID OUT.png\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-picture: cannot open the display '%s'\n", XDisplayName(nullptr));
        return 2;
    }
    // Base 0 takes the id in decimal or, with a leading 0x, in hexadecimal.
    const auto window = static_cast<::Window>(std::strtoul(argv[1], nullptr, 0));
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "window-picture: no window %s\n", argv[1]);
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window-picture: cannot read window %s\n", argv[1]);
        return 1;
    }
    Engine::Picture picture(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The masks come from the image itself, so the channel order and width of the visual
            // need not be known here.
            picture.SetPixel(x, y, {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                    Channel(pixel, image->blue_mask), 255});
        }
    }
    // Every pixel is copied into the picture by now, so the image and the connection can go before
    // the file is written.
    XDestroyImage(image);
    XCloseDisplay(display);
    try {
        Engine::PngCodec::WriteFile(picture, argv[2], Engine::PngChannels::Rgb);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window-picture: %s\n", error.what());
        return 1;
    }
    return 0;
}
