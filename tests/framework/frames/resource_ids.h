// The identifiers of the test host's resources.
#pragma once

#define IDR_NOTES 200
#define ID_COUNT 201
#define ID_UNHANDLED 202
