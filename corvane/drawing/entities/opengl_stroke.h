// How entities are drawn in OpenGL. Internal to the entities.
#pragma once

#include <corvane/drawing/entities/entity.h>

#include <span>

#include <GL/gl.h>

namespace Corvane {

/// The scene's point for a drawing's: metres for millimetres, with y upward.
DxfPoint ToScene(const DxfPoint& point);

/// Switches lighting off and sets the entity's colour.
void UseGlColour(ACAD_ENTITY& entity);

/// Sets smooth lines of width 1.
void UseThinGlLines();

/// Sends the points as one primitive of that mode.
void DrawGlPoints(GLenum mode, std::span<const DxfPoint> points);

/// The same in the entity's colour, stippled when its linetype has dashes. Nothing without a linetype.
void DrawGlLines(ACAD_ENTITY& entity, GLenum mode, std::span<const DxfPoint> points);

}  // namespace Corvane
