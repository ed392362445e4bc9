package phone;

import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.*;
import java.util.concurrent.*;
import java.util.jar.JarFile;

/** Stands in for the activity: loads the library, and keeps the books for the classes in this folder. */
public class Phone {
    private static final Set<String> heard = ConcurrentHashMap.newKeySet();

    static void load(String library) {
        System.load(library);
    }

    /** Notes that the calling method was called. */
    public static void heard() {
        StackWalker.StackFrame caller = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
                .walk(frames -> frames.skip(1).findFirst().get());
        heard.add(name(caller.getClassName(), caller.getMethodName(), caller.getMethodType()));
    }

    /** The methods that the library has not called, separated by spaces. */
    static String unheard() throws Exception {
        StringJoiner names = new StringJoiner(" ");
        for (Method method : methods(false)) {
            String name = name(method.getDeclaringClass().getName(), method.getName(),
                    MethodType.methodType(method.getReturnType(), method.getParameterTypes()));
            if (!heard.contains(name)) names.add(name);
        }
        return names.toString();
    }

    /** Calls every native with harmless arguments, and answers how many there are. */
    static int callEveryNative() throws Exception {
        Map<Class<?>, Object> samples = Map.of(int.class, 1, float.class, 50f, boolean.class, true,
                String.class, "sample", String[].class, new String[] {"sample"});
        List<Method> natives = methods(true);
        for (Method method : natives) {
            method.invoke(null, Arrays.stream(method.getParameterTypes()).map(samples::get).toArray());
        }
        return natives.size();
    }

    /** Calls one native from a thread of its own, as the billing library does, and answers what it returns. */
    static String callFromAnotherThread(String name, String[] texts) throws Exception {
        Method method = methods(true).stream().filter(each -> each.getName().equals(name)).findFirst().get();
        Object[] arguments = Arrays.copyOf(texts, method.getParameterCount(), Object[].class);
        Arrays.fill(arguments, texts.length, arguments.length, false);
        FutureTask<Object> call = new FutureTask<>(() -> method.invoke(null, arguments));
        new Thread(call).start();
        return String.valueOf(call.get());
    }

    private static String name(String className, String method, MethodType type) {
        return className + "." + method + type.toMethodDescriptorString();
    }

    private static List<Method> methods(boolean natives) throws Exception {
        List<Method> methods = new ArrayList<>();
        try (JarFile jar = new JarFile(System.getProperty("java.class.path"))) {
            for (String entry : jar.stream().map(each -> each.getName()).toList()) {
                if (!entry.endsWith(".class") || entry.startsWith("phone/")) continue;
                for (Method method : Class.forName(entry.replace(".class", "").replace('/', '.')).getDeclaredMethods()) {
                    method.setAccessible(true);
                    if (Modifier.isNative(method.getModifiers()) == natives) methods.add(method);
                }
            }
        }
        return methods;
    }
}
