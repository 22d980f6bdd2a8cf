-- The ceremony camera's move at level 5, until the cut to the applause 20.5 s in.
return require("outside.grow").cameraClip(5, 20.5)
