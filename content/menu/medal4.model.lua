-- The medal of star 4.
return require "menu.medal" (0xf06080, 0x8a6ae8)
