-- Computer chef 2 of the cook challenge (see rival.lua).
return require("副本.厨师挑战.rival").model(2)
