-- The ceremony camera's move round the inn at level 5, until the cut to the applause 11.8 s in.
return require("outside.grow").cameraClip(5, 11.8)
