#pragma once

#include "pack/draw/Bitmap.h"
#include "pack/draw/Rgba.h"

/// What effects do to pixels. Lengths are pixels, and y counts down.
namespace pack::filter {

void outline(Bitmap& bitmap, Rgba color, double width);
/// The widest outline, up to `width`, that leaves each piece of the picture, as a letter or a dot, at least `share` of
/// its ink and the outline's around it: a thinner stroke or a smaller mark takes a thinner outline.
double outlineKeeping(const Bitmap& bitmap, double width, double share);
/// `strength` above 1 thickens the blurred silhouette, which makes it a glow.
void shadow(Bitmap& bitmap, Rgba color, double blur, double dx, double dy, double strength = 1);
void innerShadow(Bitmap& bitmap, Rgba color, double blur, double dx, double dy);
/// Extrudes the silhouette downwards.
void lip(Bitmap& bitmap, Rgba color, double depth);
/// Lights the picture from the top left as if its edge were rounded off over `radius`.
void puff(Bitmap& bitmap, double radius, double strength);
void blur(Bitmap& bitmap, double radius);

/// Gives the picture one hue and keeps its lights and darks.
void tint(Bitmap& bitmap, Rgba color);
/// Covers the picture with a flat colour.
void paint(Bitmap& bitmap, Rgba color);
void turnHue(Bitmap& bitmap, double degrees);
void saturate(Bitmap& bitmap, double factor);

}  // namespace pack::filter
