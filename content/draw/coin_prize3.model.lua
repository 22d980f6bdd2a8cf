-- A coin prize of 7 coin(s), seen face on.
return require("draw.coin_prize").model(7)
