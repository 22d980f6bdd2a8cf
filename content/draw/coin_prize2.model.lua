-- A coin prize of 3 coin(s), seen face on.
return require("draw.coin_prize").model(3)
