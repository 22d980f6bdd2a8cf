-- The ceremony camera's move at level 4, until the cut to the applause 16.1 s in.
return require("outside.grow").cameraClip(4, 16.1)
