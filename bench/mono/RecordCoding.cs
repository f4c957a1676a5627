// The store's record coded by the .NET binary formatter, as our record_coding
// benchmark compares it: Data{_in = 42} serialised to memory and read back, many
// times. Prints the record's bytes (hexadecimal) and the mean round trip in ns.
// Built as the assembly "Perico" 0.1.0.0 so that its bytes match ours exactly.
using System;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("0.1.0.0")]

[Serializable]
public class Data {
    public bool _bo;
    public byte _by;
    public double _do;
    public float _fl;
    public int _in;
    public string _st;
    public bool[] aBo;
    public byte[] aBy;
    public double[] aDo;
    public float[] aFl;
    public int[] aIn;
    public string[] aSt;
}

public static class RecordCoding {
    static int RoundTrip(BinaryFormatter formatter, Data data) {
        using (var stream = new MemoryStream()) {
            formatter.Serialize(stream, data);
            stream.Position = 0;
            return ((Data)formatter.Deserialize(stream))._in;
        }
    }

    public static int Main(string[] args) {
        int repeats = args.Length > 0 ? int.Parse(args[0]) : 100000;
        var formatter = new BinaryFormatter();
        var data = new Data { _in = 42 };
        using (var stream = new MemoryStream()) {
            formatter.Serialize(stream, data);
            Console.WriteLine("bytes " + BitConverter.ToString(stream.ToArray()).Replace("-", ""));
        }
        // Warm-up, so that the figure is the formatter's and not the JIT's.
        long check = 0;
        for (int i = 0; i < repeats / 10 + 1; ++i) check += RoundTrip(formatter, data);
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < repeats; ++i) check += RoundTrip(formatter, data);
        clock.Stop();
        if (check == 0) return 1;
        double ns = clock.Elapsed.TotalMilliseconds * 1e6 / repeats;
        Console.WriteLine("roundtrip_ns " + ns.ToString(System.Globalization.CultureInfo.InvariantCulture));
        return 0;
    }
}
