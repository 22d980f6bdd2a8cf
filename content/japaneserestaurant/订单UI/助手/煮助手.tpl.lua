-- The inn's boiling assistant, who comes with its package: the cat with a ladle.
return require "做菜.订单UI.助手.template"("煮助手", "cast/cat", "做菜/订单UI/助手/ladle")
