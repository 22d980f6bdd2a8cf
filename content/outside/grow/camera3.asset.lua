-- The ceremony camera's move at level 3, until the cut to the applause 22 s in.
return require("outside.grow").cameraClip(3, 22)
