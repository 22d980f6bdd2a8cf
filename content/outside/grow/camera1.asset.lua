-- The ceremony camera's move at level 1, until the cut to the applause 11.333 s in.
return require("outside.grow").cameraClip(1, 11.333)
