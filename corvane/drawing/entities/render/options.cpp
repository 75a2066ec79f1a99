// The options that trade detail for speed in large drawings.
#include <corvane/drawing/entities/render/options.h>

CQVCADPlatOption G_cCADPlatOption;

CQVCADPlatOption::~CQVCADPlatOption() = default;
