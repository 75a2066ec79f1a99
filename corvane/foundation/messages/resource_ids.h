// Identifiers of the prompt window's resources.
#pragma once

#define IDD_PROMPT 32727
#define IDC_PROMPT_TEXT 32728
