-- The coins a customer who pays 生气 puts down: 1.
return require "金币.coins"("生气", 1)
