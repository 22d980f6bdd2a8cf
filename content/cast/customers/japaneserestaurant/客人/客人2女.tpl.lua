-- 客人2女, a guest of the inn who comes with its package: the bunny in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人2女", "cast/customers/japaneserestaurant/bunny"))
