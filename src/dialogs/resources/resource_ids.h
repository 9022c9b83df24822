// Resource numbers of the library, shared by the resource script and the code.
#pragma once

#define VEYRA_PLUGIN_ICON 101
#define VEYRA_ABOUT_DIALOG 300
#define VEYRA_ABOUT_BITMAP 400
#define VEYRA_ABOUT_PICTURE 3001
