// The OpenGL window with its camera, text, textures and tessellator.
#pragma once

#include <corvane/view3d/gl/camera.h>
#include <corvane/view3d/gl/dib_image.h>
#include <corvane/view3d/gl/font.h>
#include <corvane/view3d/gl/output.h>
#include <corvane/view3d/gl/tessellator.h>
#include <corvane/view3d/gl/window.h>
