-- A coin prize of 1 coin(s), seen face on.
return require("draw.coin_prize").model(1)
