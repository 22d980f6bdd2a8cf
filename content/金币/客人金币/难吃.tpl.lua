-- The coins a customer who pays 难吃 puts down: 3.
return require "金币.coins"("难吃", 3)
