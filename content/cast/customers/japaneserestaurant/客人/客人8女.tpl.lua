-- 客人8女, a guest of the inn who comes with its package: the duck in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人8女", "cast/customers/japaneserestaurant/duck"))
