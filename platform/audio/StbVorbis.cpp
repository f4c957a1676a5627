// The stb_vorbis decoder of Debian's libstb-dev, compiled here from its one header
// (the web build has no shared libstb to link). Memory input only.
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
