-- 客人4女, a customer: the cat.
return require("kit.template").template(require "cast.customers.template"("客人4女", "cast/cat"))
