-- The ceremony camera's move round the inn at level 3, until the cut to the applause 17 s in.
return require("outside.grow").cameraClip(3, 17)
