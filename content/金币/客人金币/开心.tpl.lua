-- The coins a customer who pays 开心 puts down: 9.
return require "金币.coins"("开心", 9)
