-- The coins a customer who pays 正常 puts down: 6.
return require "金币.coins"("正常", 6)
