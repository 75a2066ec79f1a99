// The operations on a picture's pixels.
#include <companions/picture/picture.h>

#include <algorithm>
#include <cmath>

namespace Corvane::Companion {
namespace {

// Changes colours, cuts out parts and lays pictures on white, working on 32-bit pixels in memory.
// The two shifts and the replacement alter the picture in place and keep each pixel's opacity,
// while cropping and laying on paper give back another picture. Hue changes go pixel by pixel from
// RGB to hue, saturation and lightness and back. Fractions run from 0 to 1 and are cut to that
// range when they become bytes again.
struct Hsl {
    double hue;  ///< In sixths of a turn.
    double saturation;
    double lightness;
};

BYTE Channel(double fraction) {
    return static_cast<BYTE>(std::lround(255 * std::clamp(fraction, 0.0, 1.0)));
}

// Percentages beyond -100 to 100 count as those limits.
double Share(double percent) {
    return std::clamp(percent / 100, -1.0, 1.0);
}

Hsl ToHsl(const RGBQUAD& pixel) {
    const double red = pixel.rgbRed / 255.0, green = pixel.rgbGreen / 255.0, blue = pixel.rgbBlue / 255.0;
    const auto [low, high] = std::minmax({red, green, blue});
    const double chroma = high - low, lightness = (high + low) / 2;
    // Greys have no hue. Leaving here also keeps the divisions below from dividing by 0, since
    // black and white have no chroma.
    if (chroma == 0) return {0, 0, lightness};
    // Red lies at 0, green at 2 and blue at 4. Hues between red and magenta come out negative,
    // which SetHsl accepts because it measures distance around the circle.
    const double hue = high == red     ? (green - blue) / chroma
                       : high == green ? (blue - red) / chroma + 2
                                       : (red - green) / chroma + 4;
    return {hue, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

void SetHsl(RGBQUAD& pixel, const Hsl& colour) {
    const double chroma = colour.saturation * (1 - std::abs(2 * colour.lightness - 1));
    // A primary is full within one sixth of a turn of its own hue, and fades over the next.
    const auto primary = [&](double ownHue) {
        const double strength = std::clamp(2 - std::abs(std::remainder(colour.hue - ownHue, 6)), 0.0, 1.0);
        return Channel(colour.lightness + chroma * (strength - 0.5));
    };
    // RGBQUAD stores blue first, hence the order 4, 2, 0.
    pixel = {primary(4), primary(2), primary(0), pixel.rgbReserved};
}

}  // namespace

void ShiftHsl(Picture& picture, double hue, double saturation, double lightness) {
    const double light = Share(lightness);
    for (RGBQUAD& pixel : picture.pixels) {
        Hsl colour = ToHsl(pixel);
        colour.hue += std::remainder(hue, 360) / 60;
        colour.saturation = std::min(colour.saturation * (1 + Share(saturation)), 1.0);
        // Goes a share of the way to white or black: 50 takes 0.6 to 0.8, and -50 takes it to 0.3.
        colour.lightness += light * (light > 0 ? 1 - colour.lightness : colour.lightness);
        SetHsl(pixel, colour);
    }
}

// Contrast stretches around middle grey before brightness is added. With contrast 50 and
// brightness 10, a channel of 204 gives 0.3 * 1.5 + 0.5 + 0.1 = 1.05, cut to 255.
void ShiftBrightness(Picture& picture, double brightness, double contrast) {
    for (RGBQUAD& pixel : picture.pixels)
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = Channel((*channel / 255.0 - 0.5) * (1 + Share(contrast)) + 0.5 + Share(brightness));
}

void ReplaceColour(Picture& picture, COLORREF from, COLORREF to, const RECT& area) {
    RECT part = picture.Bounds();
    // An area wholly outside the picture becomes an empty rectangle, so no row is visited.
    IntersectRect(&part, &part, &area);
    for (int y = part.top; y < part.bottom; ++y)
        for (RGBQUAD& pixel : std::span(picture.Row(y) + part.left, part.right - part.left))
            if (RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == from)
                pixel = {GetBValue(to), GetGValue(to), GetRValue(to), pixel.rgbReserved};
}

std::optional<Picture> Cropped(const Picture& picture, const RECT& area) {
    RECT part = picture.Bounds();
    IntersectRect(&part, &part, &area);
    std::optional<Picture> cropped = Picture::Sized(part.right - part.left, part.bottom - part.top);
    for (int y = 0; cropped && y < cropped->height; ++y)
        std::copy_n(picture.Row(part.top + y) + part.left, cropped->width, cropped->Row(y));
    return cropped;
}

// Takes a copy, so the caller's picture stays as it was. A channel of 55 in a solid pixel at
// opacity 128 becomes 255 - 200 * 128 / 255 = 155.
Picture OnPaper(Picture picture, BYTE opacity) {
    for (RGBQUAD& pixel : picture.pixels) {
        const int cover = pixel.rgbReserved * opacity / 255;
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = 255 - (255 - *channel) * cover / 255;
        pixel.rgbReserved = 255;
    }
    return picture;
}

}  // namespace Corvane::Companion
