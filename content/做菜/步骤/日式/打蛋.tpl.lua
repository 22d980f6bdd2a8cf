-- The step as both restaurants cook it.
return require "做菜.步骤.共用.打蛋"
