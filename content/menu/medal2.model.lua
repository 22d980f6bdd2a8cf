-- The medal of star 2.
return require "menu.medal" (0xc8d0dc, 0xf0483e)
